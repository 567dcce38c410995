/*
 * Gives the hero's timeline its stops and returns through frame scripts, so callers only jump to a
 * label. The scripts also keep `flag`, which the confrontation polls.
 */
#include "battle/mc_tesk_object.h"

#include "platform/ClipRegistry.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_tesk_object, .minFrames = mc_tesk_object::LAST,
                   .labels = {{"stand", 1, 1},
                              {"start", 2, 2},
                              {"attack1", 3, 16},
                              {"attack2", 18, 31},
                              {"attack3", 33, 48},
                              {"damage", 50, 56},
                              {"skill", mc_tesk_object::SKILL_START, mc_tesk_object::SKILL_START},
                              {"guard", mc_tesk_object::GUARD, mc_tesk_object::GUARD},
                              {"down", 100, 144},
                              {"lose", mc_tesk_object::LOSE, mc_tesk_object::LOSE}},
                   .children = {}, .minWidth = 60, .minHeight = 120);

mc_tesk_object::mc_tesk_object() : MovieClip("mc_tesk_object") {
    for (int still : {1, 2})
        addFrameScript(still, [this] {
            // Standing clears the flag, so one left raised by a wind-up does not outlast the pose
            // that follows.
            stop();
            flag = false;
        });
    // Each is the frame just past a labelled range: attack1 covers 3 to 16 and returns on 17.
    for (int last : {17, 32, 49, 57}) addFrameScript(last, [this] { gotoAndStop("stand"); });
    // Lowered at the start, so a repeated wind-up has to reach frame 94 again.
    addFrameScript(SKILL_START, [this] { flag = false; });
    addFrameScript(SKILL_READY, [this] { flag = true; });
    for (int still : {SKILL_END, GUARD, 146, LAST}) addFrameScript(still, [this] { stop(); });
    addFrameScript(LOSE, [this] {
        stop();
        // The defeated pose raises the flag too, so it does not mean a finished wind-up alone.
        flag = true;
    });
}

}  // namespace tesk
