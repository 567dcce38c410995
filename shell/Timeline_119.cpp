/*
 * Frame 1 jumps at once to the picture for G_STORY_EPISODES, so episode 3 stops on frame 4.
 */
#include "shell/Timeline_119.h"

#include "core/Global.h"
#include "platform/ClipRegistry.h"

namespace tesk {

TESK_REGISTER_CLIP(Timeline_119, .minFrames = 6, .labels = {}, .children = {});

Timeline_119::Timeline_119() : MovieClip("Timeline_119") {
    addFrameScript(1, [this] { gotoAndStop(Global::G_STORY_EPISODES + 1); });
    addFrameScript(2, [this] { stop(); });
}

}  // namespace tesk
