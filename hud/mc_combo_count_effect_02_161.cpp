/*
 * Frame 1 holds the clip until its holder plays it. Nothing here turns `visible` back on after the
 * last frame, so a holder that replays it must do that itself.
 */
#include "hud/mc_combo_count_effect_02_161.h"

#include "platform/ClipRegistry.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_combo_count_effect_02_161, .minFrames = mc_combo_count_effect_02_161::LastFrame, .labels = {},
                   .children = {{"one", 1}, {"ten", 1}});

mc_combo_count_effect_02_161::mc_combo_count_effect_02_161() : MovieClip("mc_combo_count_effect_02_161") {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(LastFrame, [this] {
        stop();
        visible = false;
    });
}

}  // namespace tesk
