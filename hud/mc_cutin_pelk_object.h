#pragma once
// The boss talk cut-in of episode 3: it waits on frames 17 and 85 and takes itself off its parent
// on frame 131.
#include "hud/CutinBase.h"

namespace tesk {

class mc_cutin_pelk_object : public CutinBase {
public:
    static constexpr int StopFrames[] = {17, 85};

    mc_cutin_pelk_object();
};

}  // namespace tesk
