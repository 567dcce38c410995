/*
 * Plays a falling blade's two states, at rest and breaking; hiding on the last break frame lets
 * the boss end the drop.
 */
#include "bosses/mc_pelk_slash.h"

#include "platform/ClipRegistry.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_pelk_slash, .minFrames = mc_pelk_slash::BreakEndFrame, .labels = {},
                   .children = {{"hit_area", 1}});

mc_pelk_slash::mc_pelk_slash() : MovieClip("mc_pelk_slash") {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(BreakEndFrame, [this] {
        stop();
        visible = false;
    });
    stop();
}

}  // namespace tesk
