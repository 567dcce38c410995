/*
 * Frame 1 turns the difficulty into a frame: index 0 shows frame 2 and index 2 shows frame 4,
 * while a negative index or another mode leaves the clip on frame 1.
 */
#include "shell/mc_difficult_str_clear_45.h"

#include "core/Global.h"
#include "platform/ClipRegistry.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_difficult_str_clear_45, .minFrames = 4, .labels = {}, .children = {});

mc_difficult_str_clear_45::mc_difficult_str_clear_45() : MovieClip("mc_difficult_str_clear_45") {
    addFrameScript(1, [this] {
        stop();
        if (Global::G_MODE_STATE != Global::G_STORY_MODE) return;
        int i = Global::difficultyIndex(Global::G_DIFFICULTY_STRING);
        if (i >= 0) gotoAndStop(i + 2);
    });
    addFrameScript(2, [this] { stop(); });
}

}  // namespace tesk
