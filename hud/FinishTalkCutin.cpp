/*
 * Plays the talk before the finishing technique along one of two routes. Episodes 2 to 4 run 14,
 * 19, 36, 40, 89; the others hide mc_serif at 14 and run 36, 40, 49, 53, 66. Both pass 89, so the
 * closing sound is heard on either route, and both leave on 100.
 */
#include "hud/FinishTalkCutin.h"

#include "core/Global.h"
#include "core/sound/SoundControl.h"
#include "platform/ClipRegistry.h"

namespace tesk {

namespace {

bool firstExchange() { return Global::G_STORY_EPISODES >= 2 && Global::G_STORY_EPISODES <= 4; }

const ClipContract contract{100, {}, {{"mc_serif", 14}}};

bool registerAs(const char* name) {
    return ClipRegistry::add(
        name, [name] { return std::static_pointer_cast<MovieClip>(std::make_shared<FinishTalkCutin>(name)); }, contract);
}

const bool registered[] = {registerAs("mc_finish_cutin_object"), registerAs("mc_finish_cutin_object2"),
                           registerAs("mc_finish_cutin_object3"), registerAs("mc_finish_cutin_object4"),
                           registerAs("mc_finish_cutin_object5")};

}  // namespace

FinishTalkCutin::FinishTalkCutin(const std::string& definition) : CutinBase(definition) {
    addFrameScript(13, [this] { playSound(&SoundControl::Cutin_Se_1_Play); });
    addFrameScript(14, [this] {
        if (firstExchange()) return;
        if (auto serif = getChildByName("mc_serif")) serif->visible = false;
        // The jump lands past the stop on 19, so that wait is skipped along with the first
        // exchange.
        gotoAndPlay(36);
    });
    waitForTap(19, [this] { gotoAndPlay(36); });
    waitForTap(40, [this] { gotoAndPlay(firstExchange() ? 89 : 49); });
    waitForTap(53, [this] { gotoAndPlay(66); });
    addFrameScript(89, [this] { playSound(&SoundControl::Cutin_Se_2_Play); });
    removeOn(100);
}

}  // namespace tesk
