/*
 * Plays the boss talk along one of two routes, chosen by episode at frame 18. Episodes 2 and 4 run
 * 18, 22, talk_2, 47, delete; the others hide mc_serif and run 43, 47, 48, 54, delete.
 */
#include "hud/BossTalkCutin.h"

#include "core/Global.h"
#include "core/sound/SoundControl.h"
#include "platform/ClipRegistry.h"

namespace tesk {

namespace {

bool firstExchange() { return Global::G_STORY_EPISODES == 2 || Global::G_STORY_EPISODES == 4; }

// The label ranges keep the waits in order: talk_2 has to lie between the stops on 22 and 47, and
// delete after the stop on 54 but before the removal on 95.
const ClipContract contract{95, {{"talk_2", 23, 46}, {"delete", 55, 94}}, {{"mc_serif", 18}}};

bool registerAs(const char* name) {
    return ClipRegistry::add(
        name, [name] { return std::static_pointer_cast<MovieClip>(std::make_shared<BossTalkCutin>(name)); }, contract);
}

const bool registered[] = {registerAs("mc_cutin_object"), registerAs("mc_cutin_object_2"),
                           registerAs("mc_cutin_object_4"), registerAs("mc_cutin_object_5")};

}  // namespace

BossTalkCutin::BossTalkCutin(const std::string& definition) : CutinBase(definition) {
    addFrameScript(18, [this] {
        if (firstExchange()) return;
        if (auto serif = getChildByName("mc_serif")) serif->visible = false;
        gotoAndPlay(43);
    });
    waitForTap(22, [this] { gotoAndPlay("talk_2"); });
    waitForTap(47, [this] { firstExchange() ? gotoAndPlay("delete") : gotoAndPlay(48); });
    waitForTap(54, [this] {
        playSound(&SoundControl::Cutin_Se_2_Play);
        gotoAndPlay("delete");
    });
    removeOn(95);
}

}  // namespace tesk
