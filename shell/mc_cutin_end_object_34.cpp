/*
 * The clip plays to the first wait, jumps to the second line on a press, plays to the second wait,
 * and on another press runs through "delete" to the last frame.
 */
#include "shell/mc_cutin_end_object_34.h"

#include "platform/ClipRegistry.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_cutin_end_object_34, .minFrames = mc_cutin_end_object_34::LAST,
                   .labels = {{"delete", mc_cutin_end_object_34::SECOND_WAIT + 1, mc_cutin_end_object_34::LAST - 1}},
                   .children = {});

mc_cutin_end_object_34::mc_cutin_end_object_34()
    : MovieClip("mc_cutin_end_object_34"),
      touch_(scope_, events::Press, [this] { gotoAndPlay(SECOND_LINE); }),
      touch1_(scope_, events::Press, [this] { gotoAndPlay("delete"); }) {
    addFrameScript(FIRST_WAIT, [this] {
        stop();
        touch_.hook(*this);
    });
    addFrameScript(SECOND_WAIT, [this] {
        stop();
        touch1_.hook(*this);
    });
    addFrameScript(LAST, [this] {
        stop();
        // The story-end clip is stopped on its frame 2 during the talk, so this makes it play on
        // from 3.
        if (auto* owner = dynamic_cast<MovieClip*>(parent())) owner->gotoAndPlay(owner->currentFrame() + 1);
    });
}

}  // namespace tesk
