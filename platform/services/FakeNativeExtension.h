#pragma once
// A scriptable native extension for tests: answers queued per call name, and a log of every call.
#include <deque>
#include <map>

#include "platform/services/NativeExtension.h"

namespace tesk {

class FakeNativeExtension : public NativeExtension {
public:
    struct Call {
        int context;  // 0, 1, ... in the order the contexts were made
        std::string name;
        std::vector<NativeArg> args;
    };

    std::shared_ptr<NativeContext> createContext(const std::string& extensionId) override;

    // The next call of this name answers with the code.
    void queueAnswer(const std::string& callName, std::string code);
    // Every call of this name with nothing queued answers with the code.
    void answerAlways(const std::string& callName, std::string code) { always_[callName] = std::move(code); }
    // Answers an earlier call (by its place in calls()) now, as the device would later on.
    void answer(std::size_t callIndex, const std::string& code);
    const std::vector<Call>& calls() const { return calls_; }
    int contextCount() const { return static_cast<int>(contexts_.size()); }

private:
    class Context;
    struct Pending {
        std::shared_ptr<NativeContext> context;  // held, like its wrapper, until answered
        std::shared_ptr<void> keepAlive;
    };
    std::map<std::string, std::deque<std::string>> queued_;
    std::map<std::string, std::string> always_;
    std::vector<Call> calls_;
    std::vector<Pending> pending_;  // by call index
    std::vector<std::weak_ptr<NativeContext>> contexts_;
};

}  // namespace tesk
