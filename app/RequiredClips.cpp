#include "app/RequiredClips.h"

#include "platform/ClipRegistry.h"

namespace tesk {

std::vector<std::string> requiredClipProblems() {
    // The root scene, whose labels are the game's screens, and what it shows up to the title.
    static const char* const required[] = {"RootScene", "mc_logo_object_1", "mc_title_object"};
    std::vector<std::string> out;
    for (const char* name : required)
        for (const auto& problem : ClipRegistry::problems(name)) out.push_back(std::string("clip ") + name + " " + problem);
    return out;
}

}  // namespace tesk
