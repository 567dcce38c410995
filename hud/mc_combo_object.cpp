/*
 * Four blink sequences lie one after another on the timeline, and frame scripts switch the popup's
 * visibility as the playhead passes. The battle picks one by label, and each sequence returns to
 * frame 1 by itself.
 */
#include "hud/mc_combo_object.h"

#include "platform/ClipRegistry.h"
#include "shell/menu/StillClip.h"

namespace tesk {

// Each label ends one frame before its sequence's closing script, as 19 before 20; the `_normal`
// names from start2 on cover the same frames as the plain ones.
TESK_REGISTER_CLIP(mc_combo_object, .minFrames = 80,
                   .labels = {{"start_normal", 2, 19},
                              {"start2", 21, 39},
                              {"start2_normal", 21, 39},
                              {"start3", 41, 59},
                              {"start3_normal", 41, 59},
                              {"start4", 61, 79},
                              {"start4_normal", 61, 79}},
                   .children = {{"num", 1}, {"num", 80}});

namespace {
const bool numRegistered =
    registerStillClip("mc_combo_num", {1, {}, {{"hund", 1}, {"ten", 1}, {"one", 1}}});
}  // namespace

mc_combo_object::mc_combo_object() : MovieClip("mc_combo_object") {
    addFrameScript(1, [this] { hideAtRest(); });
    // This one shows on its very first frame: visible from 2, hidden on 8, back on 9, gone at 20.
    blinkSequence(2, 2, 8, 20);
    blinkSequence(21, 22, 27, 40);
    blinkSequence(41, 42, 47, 60);
    blinkSequence(61, 62, 67, 80);
}

void mc_combo_object::hideAtRest() {
    stop();
    visible = false;
}

// Shown from `shownFrom`, hidden for the one frame `blink`, and at `end` hidden again on frame 1.
void mc_combo_object::blinkSequence(int first, int shownFrom, int blink, int end) {
    // The later sequences start hidden for one frame, as 21 before 22.
    if (first < shownFrom) addFrameScript(first, [this] { visible = false; });
    addFrameScript(shownFrom, [this] { visible = true; });
    addFrameScript(blink, [this] { visible = false; });
    addFrameScript(blink + 1, [this] { visible = true; });
    addFrameScript(end, [this] {
        hideAtRest();
        gotoAndStop(1);
    });
}

}  // namespace tesk
