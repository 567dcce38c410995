// The root's own prompts: the store review, the new-trophy alert and the terms screen.
#include "core/Global.h"
#include "core/events/NetworkEvents.h"
#include "core/save/SaveDataBynary.h"
#include "online/ANEMain.h"
#include "online/SystemUtility.h"
#include "platform/Runtime.h"
#include "platform/services/AlertDialog.h"
#include "platform/services/ServiceAccess.h"
#include "shell/RootScene.h"
#include "online/NetworkUtility.h"
#include "shell/StorePages.h"

namespace tesk {

namespace {
constexpr int FocusTermsScreen = 9;
constexpr int ReviewAfterDays = 5;

const char* const TrophyTitle = "\u3000\u3000\u3000\u3000☆トロフィー獲得☆";
const char* const TrophyMessage = "新しいトロフィーを獲得しました｡\nトロフィー情報を送信しますか?";

bool onIos() { return Global::G_IOS_PUB_FLAG || Global::G_IPHONE5_FLAG; }
double now() { return static_cast<double>(Runtime::current().wallClock()); }
}  // namespace

// The answer handler is hooked before the caller makes its native request, so even an immediate
// reply is heard.
std::shared_ptr<ANEMain> RootScene::newAne(const char* prompt, const Listener& answer) {
    auto wrapper = std::make_shared<ANEMain>();
    scope_.listen(*wrapper, events::Status, answer);
    Runtime::current().traceEvent("prompt", prompt);
    return wrapper;
}

// Only for Status events, as the cast is unchecked. The returned reference points into the event
// and must not be kept after the handler ends.
const std::string& RootScene::answerOf(Event& e, const char* prompt) {
    const std::string& code = static_cast<StatusEvent&>(e).code;
    Runtime::current().traceEvent("answer", std::string(prompt) + " " + code);
    return code;
}

void RootScene::unhookAnswer(Event& e, const Listener& answer) {
    // Goes by the event's own dispatcher rather than `ane`, which a later request may have
    // replaced by then.
    scope_.unlisten(*e.currentTarget(), events::Status, answer);
}

void RootScene::ReviewDialogShow() {
    // Without a saved date, having played is enough. With one, DateAfterChk(5) must also pass and
    // G_REVIEW_FLAG must be 1.
    bool show = Global::G_INIT_SAVE_DATE
                    ? systemUtility->DateAfterChk(ReviewAfterDays) && Global::G_REVIEW_FLAG == 1 &&
                          Global::G_GAME_PLAY_FLAG
                    : Global::G_GAME_PLAY_FLAG;
    // Cleared whether or not the prompt shows, so coming back to the title without another game
    // asks nothing.
    Global::G_GAME_PLAY_FLAG = false;
    if (show) ReviewAlertDialog();
}

void RootScene::ReviewAlertDialog() {
    ane = newAne("review", reviewListener_);
    promptPending_ = true;
    ane->callReviewDialogShow();
    // While the dialog is up, losing and regaining focus must not run the pause and resume
    // handlers; ReviewStatusHandler hooks them again.
    unhookLifecycle();
    mute();
}

void RootScene::ReviewStatusHandler(Event& e) {
    const std::string& code = answerOf(e, "review");
    if (code == "review") services::urlOpener().open(onIos() ? StorePages::ios : StorePages::android);
    if (code == "dismiss") Global::G_REVIEW_FLAG = 1;
    // These three codes end the prompt: the back key works again, and the current time is saved as
    // the date the next check counts from. Another code keeps the listener and promptPending_,
    // though sound and lifecycle hooks return either way.
    if (code == "review" || code == "after" || code == "dismiss") {
        unhookAnswer(e, reviewListener_);
        promptPending_ = false;
        Global::G_INIT_SAVE_DATE = now();
        m_mScoreSave->ScoreSave();
    }
    restoreSound();
    hookLifecycle();
}

// Unlike the review prompt, this one neither mutes the sound nor unhooks the lifecycle listeners.
// promptPending_ still holds off the back key's exit dialog.
void RootScene::TrophyGetAlertDialog() {
    m_plAlertDialog = std::make_shared<AlertDialog>(TrophyTitle, TrophyMessage, "はい", std::vector<std::string>{"いいえ"});
    scope_.listen(*m_plAlertDialog, AlertCloseEvent::Type, trophyClosed_);
    promptPending_ = true;
    Runtime::current().traceEvent("prompt", "trophy");
    m_plAlertDialog->show();
}

void RootScene::TrophyAlertClosed(Event& e) {
    const std::string& index = static_cast<AlertCloseEvent&>(e).index;
    Runtime::current().traceEvent("answer", "trophy " + index);
    scope_.unlisten(*e.currentTarget(), AlertCloseEvent::Type, trophyClosed_);
    m_plAlertDialog->dispose();
    m_plAlertDialog.reset();
    promptPending_ = false;
    // Index "0" is taken as consent to send. Any other index skips the upload and goes straight to
    // the review check, which otherwise waits for SEND_COMP.
    if (index != "0") {
        ReviewDialogShow();
        return;
    }
    m_nNetWork = std::make_shared<NetworkUtility>(*this);
    m_nNetWork->funcNetMode(NetworkUtility::MODE_TROPHY);
    if (onIos()) m_nNetWork->iOSUIIDGetStart();
    else m_nNetWork->AndroidIdGetStart();
    // Awaited on the root itself, the object the client was constructed with.
    scope_.listen(*this, NetworkEvents::SEND_COMP, reviewOpen_);
}

void RootScene::ReviewOpen(Event&) {
    // Unhooked first, so one upload leads to one review check.
    scope_.unlisten(*this, NetworkEvents::SEND_COMP, reviewOpen_);
    ReviewDialogShow();
}

void RootScene::requestTerms() {
    // While a terms request is open, a repeated one, as from an activation on "policy", reuses its
    // wrapper instead of leaving a second wrapper with a live handler. Otherwise a new wrapper is
    // made.
    if (!ane || !policyFlag) ane = newAne("terms", policyListener_);
    else scope_.listen(*ane, events::Status, policyListener_);
    policyFlag = true;
    ane->callFocusChanged(FocusTermsScreen);
}

void RootScene::policyHandler(Event& e) {
    // Any other code is ignored and the request stays open, with policyFlag still holding off the
    // resume request.
    if (answerOf(e, "terms") != "policy") return;
    policyFlag = false;
    Global::G_POLICY_BTN_REGIST = 0;
    m_mScoreSave->ScoreSave();
    unhookAnswer(e, policyListener_);
    visible = true;
    gotoAndStop(INIT);
}

}  // namespace tesk
