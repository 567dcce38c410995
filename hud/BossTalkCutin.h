#pragma once
// The boss talk cut-in of episodes 1, 2, 4 and 5 (`mc_cutin_object`, `mc_cutin_object_2`,
// `mc_cutin_object_4`, `mc_cutin_object_5`), shown once the boss has made its entrance. Episodes 2
// and 4 open with a first exchange (`mc_serif`) and wait on frames 22 and 47; episodes 1 and 5
// skip it and wait on 47 and 54. It takes itself off its parent on frame 95.
#include "hud/CutinBase.h"

namespace tesk {

class BossTalkCutin : public CutinBase {
public:
    static constexpr int StopFrames[] = {22, 47, 54};

    explicit BossTalkCutin(const std::string& definition);
};

}  // namespace tesk
