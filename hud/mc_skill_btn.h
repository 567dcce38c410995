#pragma once
// The skill button between the gauges. Frame 1 is its rest (technique name hidden); from frame 2 it
// announces a level with the skill-up sound and then loops from "loop" to frame 63 while the level
// is ready. The skill gauge drives it; its child `mc_btn` takes the touch.
#include "platform/MovieClip.h"

namespace tesk {

class mc_skill_btn : public MovieClip {
public:
    static constexpr int LoopEnd = 63;

    mc_skill_btn();

    // Back to the rest frame, stopped, the technique name hidden.
    void rest();
    // The level shown on the button and its technique's name (1 to 3).
    void showLevel(int level);

private:
    void hideTechniqueName();
};

}  // namespace tesk
