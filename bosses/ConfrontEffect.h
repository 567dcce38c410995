#pragma once
// The short effects of the confrontation art (shock wave, cut marks, sparks, the early strike's
// ring): each plays once from where it is made and stops on its last frame, hidden there or, for
// the cut mark, fully transparent. Whoever made one replays it or takes it away.
#include <string>

#include "platform/MovieClip.h"

namespace tesk {

class ConfrontEffect : public MovieClip {
public:
    enum class End { Hide, Transparent };
    ConfrontEffect(const std::string& className, End end);

    // Shown and played again from frame 1.
    void replay();
    // It stands on its last frame: its play is over.
    bool over() const { return currentFrame() == totalFrames(); }
};

}  // namespace tesk
