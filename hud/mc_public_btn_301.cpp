/*
 * Sets the two stops and the one sound of the button's timeline; since frame 1 stops it, a caller
 * must start it, and it pops in silently when no sound control is found.
 */
#include "hud/mc_public_btn_301.h"

#include "core/sound/SoundControl.h"
#include "platform/ClipRegistry.h"
#include "shell/menu/RootSound.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_public_btn_301, .minFrames = mc_public_btn_301::ShownFrame, .labels = {}, .children = {});

mc_public_btn_301::mc_public_btn_301() : MovieClip("mc_public_btn_301") {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(7, [this] {
        if (auto* sound = soundOf(*this)) sound->Result_Se_Play();
    });
    addFrameScript(ShownFrame, [this] { stop(); });
}

}  // namespace tesk
