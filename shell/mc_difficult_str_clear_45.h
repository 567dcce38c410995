#pragma once
// The cleared story difficulty: frames 2 to 4 for "Easy", "Normal" and "Hard"; none in endless mode.
#include "platform/MovieClip.h"

namespace tesk {

class mc_difficult_str_clear_45 : public MovieClip {
public:
    mc_difficult_str_clear_45();
};

}  // namespace tesk
