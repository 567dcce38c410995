/*
 * Halts its own playhead on frame 1 and on the last frame, so its user must start it.
 */
#include "bosses/mc_boss_navi.h"

#include "platform/ClipRegistry.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_boss_navi, .minFrames = 12, .labels = {}, .children = {});

mc_boss_navi::mc_boss_navi() : MovieClip("mc_boss_navi") {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(totalFrames(), [this] { stop(); });
    stop();
}

}  // namespace tesk
