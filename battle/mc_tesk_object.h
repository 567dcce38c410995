#pragma once
// The hero. Still poses ("stand", "start", "guard") stand on one frame; the attacks and "damage"
// return to "stand" by themselves; "skill" is the wind-up whose end raises `flag`; "down" runs
// into "lose" and stops there.
#include "platform/MovieClip.h"

namespace tesk {

class mc_tesk_object : public MovieClip {
public:
    static constexpr int SKILL_START = 58, SKILL_READY = 94, SKILL_END = 98, GUARD = 99, LOSE = 145, LAST = 147;
    mc_tesk_object();

    // Raised when the wind-up has ended.
    bool flag = false;
};

}  // namespace tesk
