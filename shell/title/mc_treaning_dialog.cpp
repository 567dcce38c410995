/*
 * Lets the player pick one of three training games and sends the root to its training frame when
 * the dialog leaves. onWait hooks the buttons; ChooseGame records the pick in flag and
 * Global::COMBO_NUM before it plays the close, and DialogLeave moves the root if flag is set.
 */
#include "shell/title/mc_treaning_dialog.h"

#include "core/Global.h"
#include "core/sound/SoundControl.h"
#include "core/trophy/TrophyParam.h"
#include "platform/ClipRegistry.h"
#include "shell/menu/RootSound.h"
#include "shell/RootScene.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_treaning_dialog, DialogClip::contract(TitleDialog::WAITING_FRAME, 10,
                                          {"combo_1", "combo_2", "combo_3", "delete_btn"}));

namespace {
// Matched by index with comboModes, so the order of both must agree.
const char* const comboButtons[] = {"combo_1", "combo_2", "combo_3"};
constexpr int comboModes[] = {Global::G_RENGEKI_MODE, Global::G_IAI_MODE, Global::G_SHINGAN_MODE};
}  // namespace

mc_treaning_dialog::mc_treaning_dialog() : TitleDialog("mc_treaning_dialog", 10) {
    // i is copied into each listener, since the loop variable is gone by the time of a click:
    // combo_2 calls ChooseGame(1, G_IAI_MODE).
    for (int i = 0; i < 3; ++i) comboListeners_[i] = Listener([this, i](Event&) { ChooseGame(i, comboModes[i]); });
    deleteListener_ = Listener([this](Event&) {
        if (auto* sound = soundOf(*this)) sound->Cansel_Se_Play();
        unhookButton("delete_btn", events::Click, deleteListener_);
        gotoAndPlay(CLOSE);
    });
}

void mc_treaning_dialog::onWait() {
    for (int i = 0; i < 3; ++i) hookButton(comboButtons[i], events::Click, comboListeners_[i]);
    hookButton("delete_btn", events::Click, deleteListener_);
}

void mc_treaning_dialog::ChooseGame(int button, int comboNum) {
    if (auto* sound = soundOf(*this)) sound->Judge_2_Se_Play();
    flag = true;
    Global::COMBO_NUM = comboNum;
    // Choosing counts toward the all-training trophy before the game is played.
    TrophyParam::FuncTreaningDiffChk(comboNum);
    unhookButton(comboButtons[button], events::Click, comboListeners_[button]);
    gotoAndPlay(CLOSE);
}

void mc_treaning_dialog::DialogLeave() {
    if (!flag) return;
    if (auto* root = RootScene::of(*this)) root->gotoAndStop(RootScene::TREANING);
}

}  // namespace tesk
