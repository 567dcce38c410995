/*
 * Registers a factory whose clips are made stopped and stop again on each listed frame. Frame 0 is
 * resolved from the clip's own totalFrames() when one is made, not at registration.
 */
#include "combo/StoppingClip.h"

#include "platform/MovieClip.h"

namespace tesk {

bool registerStoppingClip(const std::string& className, std::vector<int> stopFrames, ClipContract contract) {
    return ClipRegistry::add(
        className,
        [className, stopFrames] {
            auto clip = std::make_shared<MovieClip>(className);
            MovieClip* c = clip.get();
            for (int frame : stopFrames)
                clip->addFrameScript(frame == 0 ? c->totalFrames() : frame, [c] { c->stop(); });
            clip->stop();
            return clip;
        },
        std::move(contract));
}

}  // namespace tesk
