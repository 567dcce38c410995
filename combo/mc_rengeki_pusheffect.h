#pragma once
// Rengeki's flick effect, turned to the flick's direction: held on "wait", played from "input";
// `Flag` rises when it has played out (and stays down from the moment one starts).
#include "platform/MovieClip.h"

namespace tesk {

class mc_rengeki_pusheffect : public MovieClip {
public:
    static constexpr int WaitFrame = 2, InputFrame = 3, LastFrame = 15;
    bool Flag = false;
    mc_rengeki_pusheffect();
};

}  // namespace tesk
