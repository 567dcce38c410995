#pragma once
// The confrontation's result, played from "success" (frames 2 to 25) or "failed" (26 to 45). Its
// `flag` is up on the one frame of each branch on which the blow lands (17, 30); at the branch's
// end it stops and takes itself off its parent.
#include "platform/MovieClip.h"

namespace tesk {

class mc_taikou_result : public MovieClip {
public:
    static constexpr int SuccessImpact = 17, SuccessEnd = 25, FailedImpact = 30, FailedEnd = 45;

    mc_taikou_result();

    bool flag = false;
};

}  // namespace tesk
