#pragma once
// "Story clear" (frame 2) or "lap clear" (frame 3), picked from the game mode when it appears.
#include "platform/MovieClip.h"

namespace tesk {

class mc_story_clear_str_44 : public MovieClip {
public:
    mc_story_clear_str_44();
};

}  // namespace tesk
