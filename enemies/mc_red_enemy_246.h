#pragma once
// The red soldier's marking, placed on the soldiers' red frames: one picture per episode on
// frames 2 to 6, chosen on frame 1. It stops on whichever picture it shows.
#include "platform/MovieClip.h"

namespace tesk {

class mc_red_enemy_246 : public MovieClip {
public:
    mc_red_enemy_246();
};

}  // namespace tesk
