#pragma once
// The app's native extension: a context per wrapper, calls by name with arguments, and status
// answers dispatched on the context as StatusEvents ("status"), always posted, never inside a call.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/Events.h"

namespace tesk {

inline constexpr const char* NativeExtensionId = "com.hwr907.nativeextension.ANEMain";

using NativeArg = std::variant<int, std::string>;

class NativeContext : public EventDispatcher {
public:
    // `keepAlive` (the caller's wrapper) is held until the call's answer has been delivered.
    virtual void call(const std::string& name, const std::vector<NativeArg>& args, std::shared_ptr<void> keepAlive = {}) = 0;

protected:
    // Posts one answer to this context, keeping it and `keepAlive` until it is delivered.
    void postAnswer(const std::string& code, std::shared_ptr<void> keepAlive);
};

class NativeExtension {
public:
    virtual ~NativeExtension() = default;
    // A new context; null for an extension id this build does not have.
    virtual std::shared_ptr<NativeContext> createContext(const std::string& extensionId) = 0;
};

// Argument helpers for implementations: the n-th argument as int or text, when it is one.
const int* intArg(const std::vector<NativeArg>& args, std::size_t n);
const std::string* textArg(const std::vector<NativeArg>& args, std::size_t n);

}  // namespace tesk
