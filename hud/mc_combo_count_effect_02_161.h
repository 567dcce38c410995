#pragma once
// A combo-count flourish with the digit children `one` and `ten`: it rests on frame 1; played by its
// holder, it runs to frame 37, stops there and hides itself.
#include "platform/MovieClip.h"

namespace tesk {

class mc_combo_count_effect_02_161 : public MovieClip {
public:
    static constexpr int LastFrame = 37;

    mc_combo_count_effect_02_161();
};

}  // namespace tesk
