#pragma once
// The stage-3 boss's falling slash: live on frame 1, where it waits; cut, it plays its break from
// frame 2 and hides itself on frame 6. Its child "hit_area" is the part that hurts the hero.
#include "platform/MovieClip.h"

namespace tesk {

class mc_pelk_slash : public MovieClip {
public:
    mc_pelk_slash();

    static constexpr int BreakEndFrame = 6;
};

}  // namespace tesk
