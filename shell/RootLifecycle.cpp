// What the phone does to the app: invoke, leaving and coming back, and the back key with its
// exit dialog. Play freezes and the sound goes quiet while the app is away or a prompt is up.
#include "core/Global.h"
#include "core/events/PauseEvents.h"
#include "core/save/SaveDataBynary.h"
#include "core/save/TrophySaveData.h"
#include "core/sound/SoundControl.h"
#include "online/ANEMain.h"
#include "platform/Runtime.h"
#include "platform/services/ServiceAccess.h"
#include "platform/sound/SoundDevice.h"
#include "shell/RootScene.h"
#include "online/NetworkUtility.h"

namespace tesk {

namespace {
constexpr int FocusResume = 1000;

}  // namespace

bool RootScene::playMode() const {
    int m = Global::G_MODE_STATE;
    return m == Global::G_STORY_MODE || m == Global::G_ENDLESS_MODE || m == Global::G_TREANING_MODE;
}

bool RootScene::resumeExcluded() const {
    auto label = currentLabel();
    return label == INVOKE || label == AUTH || label == POLICY;
}

void RootScene::sendPause(const char* type) {
    PauseEvents e(type);
    dispatchEvent(e);
}

void RootScene::hookLifecycle() {
    scope_.listen(*na, events::Deactivate, deactivateListener_);
    scope_.listen(*na, events::Activate, activateListener_);
}

void RootScene::unhookLifecycle() {
    scope_.unlisten(*na, events::Deactivate, deactivateListener_);
    scope_.unlisten(*na, events::Activate, activateListener_);
}

void RootScene::mute() {
    if (Global::G_SOUND_FLAG != -1 || !SoundDevice::exists() || soundDevice().volume() <= 0) return;
    const auto& music = m_sSoundControl->m_sSoundChannel;
    muteStoppedBgm_ = Global::G_INIT_BGM_FLAG && music && music->playing();
    if (Global::G_INIT_BGM_FLAG) m_sSoundControl->StopBgm();
    trans.volume = 0;
    soundDevice().setVolume(trans.volume);
}

void RootScene::restoreSound() {
    if (Global::G_SOUND_FLAG != -1) return;
    trans.volume = Global::G_VOLUME_NUM;
    if (SoundDevice::exists()) soundDevice().setVolume(trans.volume);
    // Only music that the mute stopped goes on.
    if (muteStoppedBgm_ && Global::G_INIT_BGM_FLAG) m_sSoundControl->NowBgmPlay();
    muteStoppedBgm_ = false;
}

void RootScene::logoStop() {
    if (Global::G_MODE_STATE != Global::G_LOGO_MODE || currentLabel() != LOGO) return;
    if (auto logo = child<MovieClip>("logoMc")) logo->stop();
}

void RootScene::logoPlay() {
    if (Global::G_MODE_STATE != Global::G_LOGO_MODE || currentLabel() != LOGO) return;
    if (auto logo = child<MovieClip>("logoMc")) logo->play();
}

void RootScene::_onInvokeEventHandler(Event&) {
    scope_.unlisten(*na, events::Invoke, invokeListener_);
    Global::G_INIT_INVOKE_FLAG = true;
}

void RootScene::_onDeactivateHandler(Event&) {
    if (playMode()) sendPause(PauseEvents::PAUSE);
    logoStop();
    Global::G_ACTIVE_MODE = false;
    // Once the app has been sent away, the next activation is a return, not the launch's own
    // (a window may have had its focus before the game listened).
    Global::G_INIT_INVOKE_FLAG = false;
    if (!startingUp()) {
        mute();
        scope_.unlisten(*na, events::Deactivate, deactivateListener_);
    }
}

// The guards ignore an activation only while the focus request it would make is still open: a
// native layer that adds an activation of its own after answering then changes nothing, and one
// that does not never has a real return swallowed.
void RootScene::_onActivateHandler(Event&) {
    if (playMode() && !Global::G_MENU_OPEN_FLAG && Global::G_PAUSE_FLAG) {
        Global::G_MENU_OPEN_FLAG = true;
        if (m_mMenu) addChild(m_mMenu);
    }
    if (!Global::G_INIT_INVOKE_FLAG && !resumeExcluded() && !policyFlag && !pauseFlag) {
        ane = newAne("resume", statusListener_);
        visible = false;
        pauseFlag = true;
        ane->callFocusChanged(FocusResume);
    }
    Global::G_ACTIVE_MODE = true;
    if (currentLabel() == POLICY) requestTerms();
    Global::G_INIT_INVOKE_FLAG = false;
}

void RootScene::statusHandler(Event& e) {
    if (answerOf(e, "resume") != "do_yes") return;
    unhookAnswer(e, statusListener_);
    pauseFlag = false;
    logoPlay();
    restoreSound();
    sendPause(PauseEvents::ACTIVE);
    if (!Global::G_MENU_OPEN_FLAG) sendPause(PauseEvents::RESUME);
    hookLifecycle();
    visible = true;
    if (Global::G_VRIM_BUTTON_TOUCH && !Global::G_DIALOG_OPEN) {
        Global::G_VRIM_BUTTON_TOUCH = false;
        m_nNetWork->funcNetMode(NetworkUtility::MODE_LINK_CHECK);
        if (Global::G_IOS_PUB_FLAG || Global::G_IPHONE5_FLAG) m_nNetWork->iOSUIIDGetStart();
        else m_nNetWork->AndroidIdGetStart();
    }
}

void RootScene::OnKeyDown(Event& e) {
    auto& key = static_cast<KeyEvent&>(e);
    if (key.code != KeyCode::Back) return;
    // The exit dialog decides whether the game ends, so the key's own default (leaving) never runs.
    key.preventDefault();
    if (startingUp() || promptPending_) return;
    ane = newAne("exit", dialogListener_);
    promptPending_ = true;
    sendPause(PauseEvents::PAUSE);
    ane->callShowDialog(strAry);
    unhookLifecycle();
    logoStop();
    mute();
}

void RootScene::DialogEvent(Event& e) {
    const std::string& code = answerOf(e, "exit");
    if (code != "yes" && code != "no") return;
    unhookAnswer(e, dialogListener_);
    if (code == "yes") {
        // Nothing of the session is lost by leaving.
        m_mScoreSave->ScoreSave();
        m_mTrophyData->TrophySave();
        services::lifecycle().exit();
        return;
    }
    promptPending_ = false;
    visible = true;
    restoreSound();
    logoPlay();
    if (!Global::G_MENU_OPEN_FLAG) sendPause(PauseEvents::RESUME);
    hookLifecycle();
}

}  // namespace tesk
