/*
 * Scripts the banner's timeline so that the player of the clip needs to watch only `flag`.
 */
#include "hud/mc_ready_fight.h"

#include "core/sound/SoundControl.h"
#include "platform/ClipRegistry.h"
#include "shell/menu/RootSound.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_ready_fight, .minFrames = mc_ready_fight::LastFrame, .labels = {},
                   .children = {{"stage_num", 1}, {"stage_num", mc_ready_fight::FightFrame - 1}});

mc_ready_fight::mc_ready_fight() : MovieClip("mc_ready_fight") {
    // Lowered again at the start, so that a banner played a second time is not taken for finished.
    addFrameScript(1, [this] { flag = false; });
    addFrameScript(FightFrame, [this] {
        if (auto* sound = soundOf(*this)) sound->Ready_Fight_Se_Play();
    });
    addFrameScript(LastFrame, [this] {
        stop();
        flag = true;
    });
}

}  // namespace tesk
