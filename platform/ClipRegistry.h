#pragma once
// Clips made by class name. A class with code registers a factory and the contract its
// definition must meet (what its code relies on); a name with a definition but no class
// makes a plain clip of that definition.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ClipDefinition.h"

namespace tesk {

class DisplayObject;
class MovieClip;

struct ClipContract {
    struct Label {
        std::string label;
        int minFrame, maxFrame;  // equal for a fixed frame
    };
    struct Child {
        std::string name;
        int frame;
    };
    int minFrames = 1;
    std::vector<Label> labels;
    std::vector<Child> children;
    double minWidth = 0, minHeight = 0;  // of the bounds on frame 1

    // What the definition breaks, one line each; empty when it complies.
    std::vector<std::string> check(const ClipDefinition& def) const;
};

class ClipRegistry {
public:
    using Factory = std::function<std::shared_ptr<MovieClip>()>;

    static bool add(const std::string& className, Factory factory, ClipContract contract = {});
    static bool has(const std::string& className);
    // A clip of the class, or of the plain definition; null (reported once) when neither exists.
    static std::shared_ptr<MovieClip> create(const std::string& className);
    template <class T>
    static std::shared_ptr<T> createAs(const std::string& className) {
        return std::dynamic_pointer_cast<T>(create(className));
    }
    static std::vector<std::string> classNames();
    static const ClipContract* contract(const std::string& className);
    // What keeps the class's clips from working as its code expects: no loaded definition, or
    // each breach of its contract; empty when it is fit.
    static std::vector<std::string> problems(const std::string& className);
};

// Registers a clip class with a default constructor under its own name.
#define TESK_REGISTER_CLIP(Class, ...)                                                                   \
    static const bool tesk_registered_##Class = ::tesk::ClipRegistry::add(                               \
        #Class, [] { return std::static_pointer_cast<::tesk::MovieClip>(std::make_shared<Class>()); }, \
        ::tesk::ClipContract{__VA_ARGS__})

}  // namespace tesk
