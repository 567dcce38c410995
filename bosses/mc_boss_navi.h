#pragma once
// The warning arrow of a telegraphed attack: it rests on its empty frame 1, plays its blinking from
// frame 2 and holds its last frame until the boss takes it off.
#include "platform/MovieClip.h"

namespace tesk {

class mc_boss_navi : public MovieClip {
public:
    mc_boss_navi();
};

}  // namespace tesk
