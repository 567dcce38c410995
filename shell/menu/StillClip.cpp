/*
 * Registers a factory that keeps its own copy of the class name, since it runs after this call has
 * returned, and stops each clip before handing it out.
 */
#include "shell/menu/StillClip.h"

#include "platform/MovieClip.h"

namespace tesk {

bool registerStillClip(const std::string& className, ClipContract contract) {
    return ClipRegistry::add(
        className,
        [className] {
            auto clip = std::make_shared<MovieClip>(className);
            clip->stop();
            return clip;
        },
        std::move(contract));
}

}  // namespace tesk
