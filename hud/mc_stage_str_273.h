#pragma once
// The stage number of the result and game-over screens.
#include "hud/StageNumberClip.h"

namespace tesk {

class mc_stage_str_273 : public StageNumberClip {
public:
    mc_stage_str_273();
};

}  // namespace tesk
