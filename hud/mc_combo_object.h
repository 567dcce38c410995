#pragma once
// The combo popup: the battle plays one of its labels after a hit and sets the digits of its
// child `num` (`hund`, `ten`, `one`; frame 11 blank). Each play blinks the count once and ends
// hidden on frame 1. The labels say how close the combo chance is: "start_normal" far from it,
// then the bands of "start2", "start3" and "start4", each entered with a burst.
#include "platform/MovieClip.h"

namespace tesk {

class mc_combo_object : public MovieClip {
public:
    mc_combo_object();

private:
    void blinkSequence(int first, int shownFrom, int blink, int end);
    void hideAtRest();
};

}  // namespace tesk
