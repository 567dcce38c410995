/*
 * One click listener serves all three buttons: onClick reads the name of the clicked child, writes
 * the globals the chosen mode starts from, plays the sound and sends the root on.
 */
#include "shell/StandinTitle.h"

#include "core/Global.h"
#include "core/sound/SoundControl.h"
#include "platform/ClipRegistry.h"
#include "shell/RootScene.h"

namespace tesk {

TESK_REGISTER_CLIP(StandinTitle, .minFrames = 1, .labels = {}, .children = {{"story_btn", 1}, {"endless_btn", 1}, {"treaning_btn", 1}});

StandinTitle::StandinTitle() : MovieClip("StandinTitle") {
    scope_.listen(*this, events::Click, [this](Event& e) { onClick(e); });
}

void StandinTitle::onClick(Event& e) {
    // The listener sits on the whole clip, so the event's target tells which child was hit; the
    // names must match those in the clip's registration.
    auto* target = dynamic_cast<DisplayObject*>(e.target());
    RootScene* root = RootScene::of(*this);
    if (!target || !root) return;
    const std::string& button = target->name;
    if (button == "story_btn") {
        Global::G_DIFFICULTY_STRING = Global::G_DIFFICULTY_EASY;
        Global::G_MAIN_STATE = Global::G_START_MODE;
        Global::G_MODE_STATE = Global::G_STORY_MODE;
        Global::G_MENU_BACK_FLAG = false;
    } else if (button == "endless_btn") {
        Global::G_MODE_STATE = Global::G_ENDLESS_MODE;
        Global::G_DIFFICULTY_STRING = Global::G_DIFFICULTY_EASY;
        Global::G_MAIN_STATE = Global::G_START_MODE;
        Global::G_CONTINUE_NUM = 0;
    } else if (button == "treaning_btn") {
        // The training scene reads COMBO_NUM to choose its game.
        Global::COMBO_NUM = Global::G_RENGEKI_MODE;
    } else {
        // A click beside the buttons makes no sound and changes nothing.
        return;
    }
    root->m_sSoundControl->Judge_1_Se_Play();
    if (button == "treaning_btn") root->gotoAndStop(RootScene::TREANING);
    else root->gotoAndStop(Global::G_GAME_INIT_FLAG ? RootScene::TUTO : RootScene::STORY);
}

}  // namespace tesk
