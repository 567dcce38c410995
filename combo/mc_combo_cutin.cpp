/*
 * Runs a title cut-in from frame scripts: the menu flag is raised on the first frame, the title
 * and instructions are set on the way, and the last script stops the clip and arms the press. That
 * press removes the clip and lowers the flag, so the menu stays locked until then.
 */
#include "combo/mc_combo_cutin.h"

#include "core/Global.h"
#include "core/sound/SoundControl.h"
#include "core/tables/UiParam.h"
#include "platform/ClipRegistry.h"
#include "shell/menu/RootSound.h"
#include "shell/menu/StillClip.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_combo_cutin, mc_combo_cutin::WaitFrame, {},
                   {{"combo_str", mc_combo_cutin::TitleFrame}, {"info", mc_combo_cutin::InfoShowFrame}});

namespace {
// One title per game, on the frame `Global.COMBO_NUM` names.
const bool titlesRegistered = registerStillClip("mc_combo_cutin_str", {3, {}, {}});
}  // namespace

mc_combo_cutin::mc_combo_cutin()
    : MovieClip("mc_combo_cutin"), press_(scope_, events::Press, [this] {
          if (auto* holder = parent()) holder->removeChild(*this);
          Global::G_MENU_PUSH_FLAG = false;
      }) {
    addFrameScript(1, [] { Global::G_MENU_PUSH_FLAG = true; });
    for (int f : {4, 9, 12})
        addFrameScript(f, [this] {
            if (auto* sound = soundOf(*this)) sound->Renda_Se_Play();
        });
    addFrameScript(TitleFrame, [this] {
        if (auto title = child<MovieClip>("combo_str")) title->gotoAndStop(Global::COMBO_NUM);
    });
    addFrameScript(InfoHideFrame, [this] {
        if (auto info = getChildByName("info")) info->visible = false;
    });
    addFrameScript(InfoShowFrame, [this] {
        if (auto info = getChildByName("info")) {
            info->visible = true;
            // The height is measured when the picture is shown, so that its bottom edge meets
            // UI_BASE_Y.
            info->y = UiParam::UI_BASE_Y - info->height();
        }
    });
    addFrameScript(WaitFrame, [this] {
        stop();
        // Hooked no earlier than this frame, so a press during the animation does not dismiss the
        // cut-in.
        press_.hook(*this);
    });
}

}  // namespace tesk
