#pragma once
// The application object: the outermost clip, alive for the whole run. It keeps the services every
// screen shares and is the screen flow: a screen changes only by sending the root to one of its
// labels (gotoAndStop / gotoAndPlay with the label names below).
#include <array>
#include <memory>
#include <string>

#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "shell/OneShot.h"

namespace tesk {

class ANEMain;
class AlertDialog;
class SaveDataBynary;
class SoundControl;
class NetworkUtility;
class SystemUtility;
class TrophySaveData;

class RootScene : public MovieClip {
public:
    // The labelled frames, in timeline order.
    static constexpr const char* INVOKE = "invoke";
    static constexpr const char* AUTH = "auth";
    static constexpr const char* LOGO = "logo";
    static constexpr const char* POLICY = "policy";
    static constexpr const char* INIT = "init";
    static constexpr const char* TITLE = "title";
    static constexpr const char* STORY = "story";
    static constexpr const char* TUTO = "tuto";
    static constexpr const char* TREANING = "treaning";
    static constexpr const char* LOOP = "loop";
    static constexpr const char* CONTINUE = "continue";
    static constexpr const char* STORY_END = "story_end";

    RootScene();
    ~RootScene() override;

    // The root a clip belongs to (its outermost RootScene ancestor, itself included), or null.
    static RootScene* of(const DisplayObject& node);

    // Shared services, for the app's whole life.
    std::shared_ptr<SoundControl> m_sSoundControl;
    std::shared_ptr<SaveDataBynary> m_mScoreSave;
    std::shared_ptr<TrophySaveData> m_mTrophyData;
    // The current companion-service client; replaced at "auth" and for each trophy upload.
    std::shared_ptr<NetworkUtility> m_nNetWork;
    // The one pause menu (class "mc_menu_object"); null while that class does not exist.
    std::shared_ptr<MovieClip> m_mMenu;
    // The title scene while it is on the stage, else null.
    std::shared_ptr<MovieClip> mc_Title;
    // The battle scene host while it is on the stage, else null.
    std::shared_ptr<MovieClip> mc_Story;
    std::shared_ptr<SystemUtility> systemUtility;
    // The wrapper of the root's latest native request.
    std::shared_ptr<ANEMain> ane;
    // The new-trophy prompt while it is up.
    std::shared_ptr<AlertDialog> m_plAlertDialog;
    // The application object: invoke, activate, deactivate; exit.
    EventDispatcher* na = nullptr;
    // The global mixer's volume as the root last set it.
    struct SoundTransform {
        double volume = 1;
    } trans;
    std::array<std::string, 4> strAry;
    // Guards of the activate handler: the terms screen (policyFlag) or the resume request
    // (pauseFlag) was asked for and has not answered yet.
    bool policyFlag = false, pauseFlag = false;
    // The "loop" frame's new-high-score flag and the save object it writes through.
    bool bFlag = false;
    std::shared_ptr<SaveDataBynary> saveData;

    // While on "invoke", "auth", "init" or "policy" the app counts as starting up.
    bool startingUp() const;

    // Run by the "title" frame: the review prompt check and the new-trophy prompt.
    void ReviewDialogShow();
    void TrophyGetAlertDialog();

private:
    void addLabelScripts();
    // The entry work of each labelled frame.
    void onInvoke();
    void onAuth();
    void onLogo();
    void onPolicy();
    void onInit();
    void onTitle();
    void onStory();
    void onTuto();
    void onTreaning();
    void onLoop();
    void onContinue();
    void onStoryEnd() {}
    void onStartButton();

    // Screens the root adds to itself, and their removal.
    void addTitle();
    void removeTitle();
    void addBattleHost();
    void onTitleRemoved(Event& e);
    void onStoryRemoved(Event& e);

    // Lifecycle and back key.
    void hookLifecycle();
    void unhookLifecycle();
    void _onInvokeEventHandler(Event& e);
    void _onDeactivateHandler(Event& e);
    void _onActivateHandler(Event& e);
    void statusHandler(Event& e);
    void OnKeyDown(Event& e);
    void DialogEvent(Event& e);
    bool playMode() const;
    bool resumeExcluded() const;
    void sendPause(const char* type);

    // Sound and the logo around native prompts.
    void mute();
    void restoreSound();
    void logoStop();
    void logoPlay();

    // Prompts.
    // A new wrapper for a native prompt, with its answer handler hooked; traced.
    std::shared_ptr<ANEMain> newAne(const char* prompt, const Listener& answer);
    // The answer's code, traced.
    const std::string& answerOf(Event& e, const char* prompt);
    void unhookAnswer(Event& e, const Listener& answer);
    void ReviewAlertDialog();
    void ReviewStatusHandler(Event& e);
    void ReviewOpen(Event& e);
    void TrophyAlertClosed(Event& e);
    void policyHandler(Event& e);
    void requestTerms();

    Listener invokeListener_, deactivateListener_, activateListener_, keyListener_;
    Listener titleRemoved_, storyRemoved_;
    Listener statusListener_, dialogListener_, reviewListener_, policyListener_, reviewOpen_, trophyClosed_;
    // A root prompt (exit, review, new trophy) is up: the back key opens no second one.
    bool promptPending_ = false;
    // The last mute stopped the music, so the restore starts it again.
    bool muteStoppedBgm_ = false;
    Scope scope_;
    // The first-play page's start button.
    OneShot startButton_{scope_, events::Press, [this] { onStartButton(); }};
};

}  // namespace tesk
