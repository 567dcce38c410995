/*
 * Still captions that pick their picture in the script of frame 1, from the mode, difficulty or
 * stage held in Global. Each constructor only registers scripts; the choice is made when the
 * playhead enters frame 1. The two clear captions call stop() before testing the state, so one
 * that finds no match rests on frame 1.
 */
#include "shell/RootCaptions.h"

#include "core/Global.h"
#include "platform/ClipRegistry.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_story_clear_str_44, .minFrames = 3, .labels = {}, .children = {});
TESK_REGISTER_CLIP(mc_difficult_str_clear_45, .minFrames = 4, .labels = {}, .children = {});
TESK_REGISTER_CLIP(Timeline_119, .minFrames = 6, .labels = {}, .children = {});

mc_story_clear_str_44::mc_story_clear_str_44() : MovieClip("mc_story_clear_str_44") {
    addFrameScript(1, [this] {
        stop();
        if (Global::G_MODE_STATE == Global::G_STORY_MODE) gotoAndStop(2);
        else if (Global::G_MODE_STATE == Global::G_ENDLESS_MODE) gotoAndStop(3);
    });
    addFrameScript(2, [this] { stop(); });
}

mc_difficult_str_clear_45::mc_difficult_str_clear_45() : MovieClip("mc_difficult_str_clear_45") {
    addFrameScript(1, [this] {
        stop();
        if (Global::G_MODE_STATE != Global::G_STORY_MODE) return;
        int i = Global::difficultyIndex(Global::G_DIFFICULTY_STRING);
        // A negative index keeps frame 1. Index 0 goes to frame 2 and index 2 to frame 4, the last
        // one registered.
        if (i >= 0) gotoAndStop(i + 2);
    });
    addFrameScript(2, [this] { stop(); });
}

Timeline_119::Timeline_119() : MovieClip("Timeline_119") {
    addFrameScript(1, [this] { gotoAndStop(Global::G_STORY_EPISODES + 1); });
    addFrameScript(2, [this] { stop(); });
}

}  // namespace tesk
