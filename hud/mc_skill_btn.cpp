/*
 * Moves the button between a stopped rest and a loop that runs until rest() or another jump ends
 * it. showLevel enters at frame 2, whose script plays the sound; frame 63 jumps back to "loop" on
 * frame 3, so the sound is not repeated with each round. The technique name is hidden at rest and
 * shown again only by showLevel.
 */
#include "hud/mc_skill_btn.h"

#include <string>

#include "core/sound/SoundControl.h"
#include "platform/ClipRegistry.h"
#include "shell/menu/RootSound.h"
#include "shell/menu/StillClip.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_skill_btn, .minFrames = mc_skill_btn::LoopEnd, .labels = {{"loop", 3, mc_skill_btn::LoopEnd - 1}},
                   .children = {{"mc_btn", 1}, {"skill_name", 1}, {"level_btn", 2}, {"level_btn", mc_skill_btn::LoopEnd}});

namespace {
const ClipContract levelLabels{3, {{"lv1", 1, 99}, {"lv2", 1, 99}, {"lv3", 1, 99}}, {}};
const bool levelRegistered = registerStillClip("mc_skill_level", levelLabels);
const bool nameRegistered = registerStillClip("mc_skill_name", levelLabels);
}  // namespace

mc_skill_btn::mc_skill_btn() : MovieClip("mc_skill_btn") {
    addFrameScript(1, [this] {
        stop();
        hideTechniqueName();
    });
    addFrameScript(2, [this] {
        if (auto* sound = soundOf(*this)) sound->SkillUp_Se_Play();
    });
    addFrameScript(LoopEnd, [this] { gotoAndPlay("loop"); });
}

void mc_skill_btn::hideTechniqueName() {
    if (auto technique = getChildByName("skill_name")) technique->visible = false;
}

void mc_skill_btn::rest() {
    gotoAndStop(1);
    hideTechniqueName();
}

void mc_skill_btn::showLevel(int level) {
    std::string label = "lv" + std::to_string(level);
    // The jump comes first because `level_btn` is listed from frame 2, and the lookup below could
    // miss it on the rest frame.
    gotoAndPlay(2);
    if (auto lv = child<MovieClip>("level_btn")) lv->gotoAndStop(label);
    if (auto technique = child<MovieClip>("skill_name")) {
        technique->visible = true;
        technique->gotoAndStop(label);
    }
}

}  // namespace tesk
