#pragma once
// The kill-band bonus banner of the combo games' end: the game's caption and the bonus, four
// digits always (0500) and a fifth when the bonus has one. Made hidden and stopped; once played it
// sounds on frame 2 (only while it has a parent) and stops and hides itself on frame 33.
#include <string>

#include "platform/MovieClip.h"

namespace tesk {

class mc_combo_bonus : public MovieClip {
public:
    static constexpr int SoundFrame = 2;
    static constexpr int LastFrame = 33;

    // `kind` is "rengeki", "iai" or "shingan", the label of the caption's frame.
    mc_combo_bonus(int bonus, const std::string& kind);
};

}  // namespace tesk
