/*
 * The clip plays through both logos without help; a click only shortens the one showing, and the
 * last frame chooses where the root goes.
 */
#include "shell/mc_logo_object_1.h"

#include "core/Global.h"
#include "platform/ClipRegistry.h"
#include "shell/RootScene.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_logo_object_1, .minFrames = mc_logo_object_1::LAST, .labels = {}, .children = {});

mc_logo_object_1::mc_logo_object_1()
    : MovieClip("mc_logo_object_1"),
      skipLogo_(scope_, events::Click, [this] { gotoAndPlay(FIRST_LOGO_END); }),
      skipVrim_(scope_, events::Click, [this] { gotoAndPlay(SECOND_LOGO_END); }) {
    addFrameScript(1, [this] { skipLogo_.hook(*this); });
    // A click on the first logo lands on frame 120, and playback then enters this frame, so the
    // second logo is still shown.
    addFrameScript(SECOND_LOGO, [this] { skipVrim_.hook(*this); });
    addFrameScript(LAST, [this] {
        stop();
        RootScene* root = RootScene::of(*this);
        if (!root) return;
        bool termsNeeded = Global::G_GAME_INIT_FLAG || Global::G_POLICY_BTN_REGIST == 1;
        root->gotoAndStop(termsNeeded ? RootScene::POLICY : RootScene::INIT);
    });
}

}  // namespace tesk
