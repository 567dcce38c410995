#pragma once
// The end of a story run (talk, then the clear screen) or of an endless lap (the clear screen at
// once). A press on the clear screen plays the blackout, after which the root goes to the title,
// or to "story" for the next lap.
#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "shell/OneShot.h"

namespace tesk {

class mc_story_end_33 : public MovieClip {
public:
    static constexpr int CUTIN_SE = 25, CLEAR_SCREEN = 32, LAST = 44;
    mc_story_end_33();

private:
    Scope scope_;
    OneShot touchOut_;
};

}  // namespace tesk
