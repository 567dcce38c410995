/*
 * Shows the three best endless scores with their stage numbers and offers a start, an upload and a
 * cancel. The constructor builds the listeners, and onWait hooks them once the dialog has opened.
 * Starting a game takes two steps: the click sets flag and the Global choices and plays the close,
 * then DialogLeave reads flag and starts the battle. A cancel plays the same close without setting
 * flag, so no battle follows from it.
 */
#include "shell/title/mc_endless_dialog.h"

#include "core/Global.h"
#include "core/sound/SoundControl.h"
#include "platform/ClipRegistry.h"
#include "shell/menu/RootSound.h"
#include "shell/title/DigitDisplay.h"
#include "shell/title/NetRequest.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_endless_dialog, DialogClip::contract(TitleDialog::WAITING_FRAME, 10,
                                          {"text_1", "text_2", "delete_btn", "stage_1_score", "stage_2_score", "stage_3_score",
                                          "stage_1_num", "stage_2_num", "stage_3_num"}));

namespace {
constexpr int RankingUploadMode = 1;
}

mc_endless_dialog::mc_endless_dialog() : TitleDialog("mc_endless_dialog", 10) {
    startListener_ = Listener([this](Event&) {
        if (auto* sound = soundOf(*this)) sound->Judge_2_Se_Play();
        flag = true;
        Global::G_MODE_STATE = Global::G_ENDLESS_MODE;
        Global::G_DIFFICULTY_STRING = Global::G_DIFFICULTY_EASY;
        Global::G_MAIN_STATE = Global::G_START_MODE;
        Global::G_CONTINUE_NUM = 0;  // no continues in endless
        // Lets go of the button before the close plays, so a second click on it cannot choose
        // again meanwhile.
        unhookButton("text_1", events::Click, startListener_);
        gotoAndPlay(CLOSE);
    });
    // Unlike the other two, this handler neither unhooks its button nor plays the close.
    rankingListener_ = Listener([this](Event&) { StartNetRequest(*this, RankingUploadMode); });
    deleteListener_ = Listener([this](Event&) {
        if (auto* sound = soundOf(*this)) sound->Cansel_Se_Play();
        unhookButton("delete_btn", events::Click, deleteListener_);
        gotoAndPlay(CLOSE);
    });
}

void mc_endless_dialog::onWait() {
    DrawDisplays({{"stage_1_score", Global::G_ENDLESS_HISCORE_RANK_1},
                  {"stage_2_score", Global::G_ENDLESS_HISCORE_RANK_2},
                  {"stage_3_score", Global::G_ENDLESS_HISCORE_RANK_3}},
                 ScoreTextSet);
    DrawDisplays({{"stage_1_num", Global::G_ENDLESS_STAGE_NUM_RANK_1},
                  {"stage_2_num", Global::G_ENDLESS_STAGE_NUM_RANK_2},
                  {"stage_3_num", Global::G_ENDLESS_STAGE_NUM_RANK_3}},
                 StageNumSet);
    hookButton("text_1", events::Click, startListener_);
    hookButton("text_2", events::Release, rankingListener_);
    hookButton("delete_btn", events::Click, deleteListener_);
}

void mc_endless_dialog::DialogLeave() {
    if (flag) StartBattle();
}

}  // namespace tesk
