#pragma once
// Captions of the root's screens that pick their picture from the game state when they appear.
#include "platform/MovieClip.h"

namespace tesk {

// "Story clear" (frame 2) or "lap clear" (frame 3).
class mc_story_clear_str_44 : public MovieClip {
public:
    mc_story_clear_str_44();
};

// The cleared story difficulty: frames 2 to 4 for "Easy", "Normal" and "Hard"; none in endless mode.
class mc_difficult_str_clear_45 : public MovieClip {
public:
    mc_difficult_str_clear_45();
};

// The current stage's picture, frames 2 to 6 for stages 1 to 5.
class Timeline_119 : public MovieClip {
public:
    Timeline_119();
};

}  // namespace tesk
