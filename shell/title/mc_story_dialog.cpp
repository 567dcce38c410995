/*
 * Sets up a story battle from a single click listener on the whole dialog, which tells the buttons
 * apart by the touched object's name. funcBtn stores the choice in flag and the Globals and plays
 * the close; DialogLeave later reads flag and starts the battle or does nothing.
 */
#include "shell/title/mc_story_dialog.h"

#include "core/Global.h"
#include "core/sound/SoundControl.h"
#include "platform/ClipRegistry.h"
#include "shell/menu/RootSound.h"
#include "shell/title/DigitDisplay.h"
#include "shell/title/TouchedName.h"

namespace tesk {

// The last frame, 12, is passed again to the constructor below, so the two must change together.
TESK_REGISTER_CLIP(mc_story_dialog, DialogClip::contract(TitleDialog::WAITING_FRAME, 12,
                                          {"easy", "normal", "hard", "delete_btn", "score_easy", "score_normal", "score_hard"}));

mc_story_dialog::mc_story_dialog() : TitleDialog("mc_story_dialog", 12) {
    clickListener_ = Listener([this](Event& e) { funcBtn(e); });
}

void mc_story_dialog::onWait() {
    DrawDisplays({{"score_easy", Global::G_EASY_HIGHSCORE},
                  {"score_normal", Global::G_NORMAL_HIGHSCORE},
                  {"score_hard", Global::G_HARD_HIGHSCORE}},
                 ScoreTextSet);
    m_scope.listen(*this, events::Click, clickListener_);
}

void mc_story_dialog::funcBtn(Event& event) {
    const std::string touched = TouchedName(event);
    // A touched name of score_easy matches no difficulty and gives null; as it is not delete_btn
    // either, the click does nothing.
    const char* difficulty = touched == "easy"     ? Global::G_DIFFICULTY_EASY
                             : touched == "normal" ? Global::G_DIFFICULTY_NORMAL
                             : touched == "hard"   ? Global::G_DIFFICULTY_HARD
                                                : nullptr;
    if (difficulty) {
        if (auto* sound = soundOf(*this)) sound->Judge_2_Se_Play();
        flag = true;
        Global::G_DIFFICULTY_STRING = difficulty;
        // Only a chosen difficulty makes this story mode; a cancel leaves the mode alone.
        Global::G_MODE_STATE = Global::G_STORY_MODE;
        gotoAndPlay(CLOSE);
        Global::G_MAIN_STATE = Global::G_START_MODE;
    } else if (touched == "delete_btn") {
        if (auto* sound = soundOf(*this)) sound->Cansel_Se_Play();
        // Clears a choice made by an earlier click, so DialogLeave returns without a battle.
        flag = false;
        gotoAndPlay(CLOSE);
    }
}

void mc_story_dialog::DialogLeave() {
    if (!flag) return;
    Global::G_MENU_BACK_FLAG = false;
    StartBattle();
}

}  // namespace tesk
