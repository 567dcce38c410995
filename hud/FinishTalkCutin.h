#pragma once
// The talk cut-in before the finishing technique, one class per episode (`mc_finish_cutin_object`,
// `mc_finish_cutin_object2` .. `mc_finish_cutin_object5`) with the same frame scripts. Episodes 2, 3
// and 4 open with a first exchange (`mc_serif`), wait on 19 and 40 and jump to the close; episodes 1
// and 5 wait on 40 and 53 and play 66 to 88 first. It takes itself off its parent on frame 100.
#include "hud/CutinBase.h"

namespace tesk {

class FinishTalkCutin : public CutinBase {
public:
    static constexpr int StopFrames[] = {19, 40, 53};

    explicit FinishTalkCutin(const std::string& definition);
};

}  // namespace tesk
