// The entry work of the root's screens: start-up, title, game entry, tutorial and training.
#include "battle/mc_main_object.h"
#include "core/Global.h"
#include "core/sound/SoundControl.h"
#include "core/trophy/TrophyParam.h"
#include "core/save/TrophySaveData.h"
#include "online/ANEMain.h"
#include "online/SystemUtility.h"
#include "platform/Runtime.h"
#include "shell/RootScene.h"
#include "online/NetworkUtility.h"
#include "shell/title/mc_title_object.h"
#include "shell/TitleScreen.h"

namespace tesk {

namespace {
bool onIos() { return Global::G_IOS_PUB_FLAG || Global::G_IPHONE5_FLAG; }
}  // namespace

// Replaces any earlier client with a fresh one. The mode is chosen before the id request starts,
// and the platform flags decide which of the two id requests is made.
void RootScene::onAuth() {
    m_nNetWork = std::make_shared<NetworkUtility>(*this);
    m_nNetWork->funcNetMode(NetworkUtility::MODE_DOMAIN);
    if (onIos()) m_nNetWork->iOSUIIDGetStart();
    else m_nNetWork->AndroidIdGetStart();
}

void RootScene::onLogo() {
    Global::G_MODE_STATE = Global::G_LOGO_MODE;
    if (m_nNetWork) m_nNetWork->LoaderSpinerClose();
    SystemUtility::GcWakeUp();
}

// Elsewhere the terms are requested at once, and policyHandler moves the root on to "init" when
// the answer comes.
void RootScene::onPolicy() {
    // An iOS build asks for no terms screen here.
    if (onIos()) return;
    requestTerms();
}

// The label script has already called play() for this frame, so the playhead runs on to "title"
// without a jump from here.
void RootScene::onInit() { Global::init(Runtime::current().stage()); }

void RootScene::onTitle() {
    // Each entry to the title puts these globals back to fixed starting values, so nothing from
    // the last run carries into the next one: stage 1, score 0, no pause and no open menu.
    Global::G_INIT_BGM_FLAG = true;
    Global::G_MODE_STATE = Global::G_TITLE_MODE;
    Global::G_ENDLESS_STAGE_NUM = 1;
    Global::G_CONTINUE_NUM = 2;
    Global::G_CONTINUE_BOSS_LIFE = -1;
    Global::G_PATERN_NUM = 0;
    Global::G_MAX_ENEMY = 100;
    Global::G_NOW_SOCRE = 0;
    Global::G_MIN_SCORE = 0;
    Global::G_STORY_EPISODES = 1;
    Global::G_GAMEOVER_STATE = 0;
    Global::G_MENU_BACK_FLAG = false;
    // Play is over: a return from the background here must not open the pause menu.
    Global::G_PAUSE_FLAG = false;
    Global::G_MENU_OPEN_FLAG = false;

    m_sSoundControl->TitleBgmSet();
    m_sSoundControl->Se_Stop();
    // A title that is still up is kept. onTitleRemoved clears the reference once it leaves, and
    // the next entry then builds a new one.
    if (!mc_Title) addTitle();

    // With trophies to send, the review check is left to the trophy prompt's own handlers, so the
    // two prompts come one after the other.
    if (!m_nNetWork->TrophySendCompChk()) ReviewDialogShow();
    if (TrophyParam::T_UPDATE_DETAIL_TROPHY) {
        m_mTrophyData->TrophySave();
        TrophyParam::T_UPDATE_DETAIL_TROPHY = false;
    }
    if (m_nNetWork->TrophySendCompChk()) {
        TrophyParam::T_UPDATE_TROPHY = false;
        m_mTrophyData->TrophySave();
        TrophyGetAlertDialog();
    }
    SystemUtility::GcWakeUp();
}

// The flags are set before addBattleHost, so the new host sees this game's state from its
// constructor on. Setting G_GAME_PLAY_FLAG also lets the next visit to the title consider a review
// prompt, since ReviewDialogShow reads and clears it.
void RootScene::onStory() {
    m_sSoundControl->StopBgm();
    Global::G_INIT_BGM_FLAG = true;
    Global::G_PAUSE_FLAG = false;
    Global::G_MENU_BACK_FLAG = false;
    Global::G_MENU_PUSH_FLAG = false;
    Global::G_ENEMY_ALL_NUM = 0;
    Global::G_MOFFIN_DELETE = false;
    Global::G_GAME_PLAY_FLAG = true;
    removeTitle();
    m_sSoundControl->Se_Stop();
    addBattleHost();
}

void RootScene::onTuto() {
    Global::G_GAME_INIT_FLAG = false;
    SystemUtility::GcWakeUp();
    // The first-play page must not lie under the title.
    removeTitle();
    if (auto button = getChildByName("start_btn")) startButton_.hook(*button);
}

// The OneShot has already unhooked itself when this runs, so a second press cannot start the story
// twice; the next entry to "tuto" hooks it again.
void RootScene::onStartButton() {
    m_sSoundControl->Judge_2_Se_Play();
    gotoAndStop(STORY);
}

// Adds no host of its own. The mode set here is one that playMode() counts as play, so leaving the
// app sends a pause.
void RootScene::onTreaning() {
    Global::G_MODE_STATE = Global::G_TREANING_MODE;
    Global::G_PAUSE_FLAG = false;
    Global::G_MENU_BACK_FLAG = false;
    m_sSoundControl->StopBgm();
    m_sSoundControl->EnemyBgmSet();
    Global::G_GAME_PLAY_FLAG = true;
    removeTitle();
}

void RootScene::addTitle() {
    mc_Title = std::make_shared<mc_title_object>();
    scope_.listen(*mc_Title, events::Removed, titleRemoved_);
    addChild(mc_Title);
}

// mc_Title is not reset here: the Removed event does that in onTitleRemoved, which also serves a
// title taken off by other means. The cast is needed because the field is held as a plain
// MovieClip.
void RootScene::removeTitle() {
    if (!mc_Title) return;
    if (auto* title = dynamic_cast<TitleScreen*>(mc_Title.get())) title->unhookAdmobeChangeEvent();
    removeChild(*mc_Title);
}

void RootScene::addBattleHost() {
    mc_Story = std::make_shared<mc_main_object>();
    scope_.listen(*mc_Story, events::Removed, storyRemoved_);
    addChild(mc_Story);
}

// "loop" builds the next host before the old one has taken itself off, so only the removal of
// the host the root refers to clears the reference.
void RootScene::onTitleRemoved(Event& e) {
    scope_.unlisten(*e.target(), events::Removed, titleRemoved_);
    if (e.target() == mc_Title.get()) mc_Title.reset();
    SystemUtility::GcWakeUp();
}

void RootScene::onStoryRemoved(Event& e) {
    // Unhooks the host that left, not the current one. If host B is already in mc_Story when host
    // A goes, A loses its listener while B keeps both its listener and the reference.
    scope_.unlisten(*e.target(), events::Removed, storyRemoved_);
    if (e.target() == mc_Story.get()) mc_Story.reset();
    SystemUtility::GcWakeUp();
}

}  // namespace tesk
