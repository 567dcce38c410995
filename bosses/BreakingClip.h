#pragma once
// A boss's projectile clip: live on frame 1, where it waits; cut, it plays its break from frame 2 and
// hides itself on its break's last frame. The stage-3 falling slash (`mc_pelk_slash`, break to frame 6,
// "hit_area" hurts the hero) and the stage-5 flying slash (`mc_orvane_slash`, break to frame 13, a cut
// must touch "hitarea", "hit_area" hurts the hero) are made as these.
#include <string>

#include "platform/MovieClip.h"

namespace tesk {

class BreakingClip : public MovieClip {
public:
    BreakingClip(const std::string& className, int breakEnd);

    static constexpr int PelkBreakEnd = 6, OrvaneBreakEnd = 13;
};

}  // namespace tesk
