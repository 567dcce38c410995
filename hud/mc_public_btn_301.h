#pragma once
// The result screen's next button: it rests on frame 1; played, it pops in with the result sound on
// frame 7 and stands on frame 15.
#include "platform/MovieClip.h"

namespace tesk {

class mc_public_btn_301 : public MovieClip {
public:
    static constexpr int ShownFrame = 15;

    mc_public_btn_301();
};

}  // namespace tesk
