/*
 * Frame 1 is left as soon as it runs in story or endless mode; in another mode the clip rests
 * there and neither caption frame is chosen.
 */
#include "shell/mc_story_clear_str_44.h"

#include "core/Global.h"
#include "platform/ClipRegistry.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_story_clear_str_44, .minFrames = 3, .labels = {}, .children = {});

mc_story_clear_str_44::mc_story_clear_str_44() : MovieClip("mc_story_clear_str_44") {
    addFrameScript(1, [this] {
        stop();
        if (Global::G_MODE_STATE == Global::G_STORY_MODE) gotoAndStop(2);
        else if (Global::G_MODE_STATE == Global::G_ENDLESS_MODE) gotoAndStop(3);
    });
    addFrameScript(2, [this] { stop(); });
}

}  // namespace tesk
