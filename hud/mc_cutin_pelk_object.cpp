/*
 * A tap at frame 17 skips to 61 and plays on to the wait at 85; a tap there plays "delete" through
 * to the removal.
 */
#include "hud/mc_cutin_pelk_object.h"

#include "platform/ClipRegistry.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_cutin_pelk_object, .minFrames = 131, .labels = {{"delete", 86, 130}}, .children = {});

mc_cutin_pelk_object::mc_cutin_pelk_object() : CutinBase("mc_cutin_pelk_object") {
    waitForTap(17, [this] { gotoAndPlay(61); });
    waitForTap(85, [this] { gotoAndPlay("delete"); });
    removeOn(131);
}

}  // namespace tesk
