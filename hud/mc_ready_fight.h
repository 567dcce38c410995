#pragma once
// The ready banner at the start of every battle and every continue: "ready" with the stage
// number, then "fight" with its sound. It stops on frame 67 and raises `flag`; the battle plays it,
// polls the flag and takes it off.
#include "platform/MovieClip.h"

namespace tesk {

class mc_ready_fight : public MovieClip {
public:
    static constexpr int FightFrame = 53;
    static constexpr int LastFrame = 67;

    mc_ready_fight();

    bool flag = false;
};

}  // namespace tesk
