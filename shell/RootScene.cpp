/*
 * Runs the application's screen flow. The constructor binds the event handlers and gives each
 * labelled frame a script; sending the root to a label then runs that script, which closes the
 * network spinner, stops or plays the timeline and calls the screen's entry method. "invoke" has
 * to come first, because it creates the shared services and sets the `na` dispatcher that later
 * entries and the lifecycle handlers use without checking. It ends by jumping to "auth".
 */
#include "shell/RootScene.h"

#include "core/Global.h"
#include "core/save/SaveDataBynary.h"
#include "core/save/TrophySaveData.h"
#include "core/sound/SoundControl.h"
#include "online/SystemUtility.h"
#include "platform/ClipRegistry.h"
#include "platform/Runtime.h"
#include "platform/services/ServiceAccess.h"
#include "platform/sound/SoundDevice.h"
#include "online/NetworkUtility.h"

namespace tesk {

// Each label covers a single frame. The child entries repeat those numbers (logoMc on 3 is "logo",
// start_btn on 8 is "tuto"), so a label that moves must take its child's frame along.
TESK_REGISTER_CLIP(RootScene, .minFrames = 12,
                   .labels = {{RootScene::INVOKE, 1, 1},
                              {RootScene::AUTH, 2, 2},
                              {RootScene::LOGO, 3, 3},
                              {RootScene::POLICY, 4, 4},
                              {RootScene::INIT, 5, 5},
                              {RootScene::TITLE, 6, 6},
                              {RootScene::STORY, 7, 7},
                              {RootScene::TUTO, 8, 8},
                              {RootScene::TREANING, 9, 9},
                              {RootScene::LOOP, 10, 10},
                              {RootScene::CONTINUE, 11, 11},
                              {RootScene::STORY_END, 12, 12}},
                   .children = {{"logoMc", 3}, {"start_btn", 8}, {"story_end", 12}});

// The listeners are members because unhooking needs the same Listener that was hooked. They
// capture `this`, so they must not be called after the root is gone.
RootScene::RootScene()
    : MovieClip("RootScene"),
      invokeListener_([this](Event& e) { _onInvokeEventHandler(e); }),
      deactivateListener_([this](Event& e) { _onDeactivateHandler(e); }),
      activateListener_([this](Event& e) { _onActivateHandler(e); }),
      keyListener_([this](Event& e) { OnKeyDown(e); }),
      titleRemoved_([this](Event& e) { onTitleRemoved(e); }),
      storyRemoved_([this](Event& e) { onStoryRemoved(e); }),
      statusListener_([this](Event& e) { statusHandler(e); }),
      dialogListener_([this](Event& e) { DialogEvent(e); }),
      reviewListener_([this](Event& e) { ReviewStatusHandler(e); }),
      policyListener_([this](Event& e) { policyHandler(e); }),
      reviewOpen_([this](Event& e) { ReviewOpen(e); }),
      trophyClosed_([this](Event& e) { TrophyAlertClosed(e); }) {
    addLabelScripts();
}

RootScene::~RootScene() = default;

RootScene* RootScene::of(const DisplayObject& node) {
    RootScene* found = nullptr;
    // The walk does not stop at the first match: each RootScene higher up overwrites the last. For
    // a clip in root B, itself inside root A, the result is A.
    for (const DisplayObject* n = &node; n; n = n->parent())
        if (auto* r = dynamic_cast<const RootScene*>(n)) found = const_cast<RootScene*>(r);
    return found;
}

// In these states the back key opens no exit dialog, and a deactivation neither mutes the sound
// nor drops its listener. "logo" is not among them.
bool RootScene::startingUp() const {
    auto label = currentLabel();
    return label == INVOKE || label == AUTH || label == INIT || label == POLICY;
}

void RootScene::addLabelScripts() {
    const std::pair<const char*, void (RootScene::*)()> entries[] = {
        {INVOKE, &RootScene::onInvoke}, {AUTH, &RootScene::onAuth},         {LOGO, &RootScene::onLogo},
        {POLICY, &RootScene::onPolicy}, {INIT, &RootScene::onInit},         {TITLE, &RootScene::onTitle},
        {STORY, &RootScene::onStory},   {TUTO, &RootScene::onTuto},         {TREANING, &RootScene::onTreaning},
        {LOOP, &RootScene::onLoop},     {CONTINUE, &RootScene::onContinue}, {STORY_END, &RootScene::onStoryEnd},
    };
    for (auto& [label, work] : entries) {
        auto frame = definition().frameOf(label);
        // A label missing from the clip's definition gets no script, and the others are still
        // added.
        if (!frame) continue;
        // The label and method are copied into the script, since the table is local and gone by
        // the time a frame runs. The entry method is called last, after stop() or play(), so a
        // jump it makes, such as "invoke" going to "auth", has the final say.
        addFrameScript(*frame, [this, label = std::string(label), work = work] {
            Runtime::current().traceEvent("root", label);
            // No exchange keeps the service's spinner over the next screen.
            if (m_nNetWork) m_nNetWork->LoaderSpinerClose();
            // Every screen but "init" waits for someone to send the root on.
            if (label == INIT) play();
            else stop();
            (this->*work)();
        });
    }
}

void RootScene::onInvoke() {
    Runtime& rt = Runtime::current();
    // Comes before the assignments below, so that it cannot overwrite the values they put into
    // Global.
    Global::init(rt.stage());
    policyFlag = pauseFlag = false;
    systemUtility = std::make_shared<SystemUtility>();

    const DeviceFacts& device = services::device();
    Global::G_RESOLUTION_X = device.screenWidth;
    Global::G_RESOLUTION_Y = device.screenHeight;
    Global::G_MIN_STAGE_HEIGHT = device.screenHeight;
    systemUtility->DeviceChk();
    Global::G_DEBUG_FLAG = false;

    // Must be set before hookLifecycle(), which dereferences it.
    na = &rt.app();
    Global::G_VOLUME_NUM = 1;
    // The order matters: OnKeyDown hands the array as it is to the exit dialog, as yes, no, title
    // and message.
    strAry = {"はい", "いいえ", "ゲーム終了", "ゲームを終了しますか?"};
    // The back key arrives as a key event on the stage.
    scope_.listen(rt.stage(), events::KeyDown, keyListener_);

    m_sSoundControl = std::make_shared<SoundControl>();
    m_mScoreSave = std::make_shared<SaveDataBynary>();
    m_mTrophyData = std::make_shared<TrophySaveData>();
    m_mScoreSave->ScoreChk();
    m_mTrophyData->TrophyChk();

    // Worked out after ScoreChk and TrophyChk, so whatever they leave in G_SOUND_FLAG counts. A
    // flag of -1 gives volume 1, set above; any other value gives 0.
    trans.volume = Global::G_SOUND_FLAG == -1 ? Global::G_VOLUME_NUM : 0;
    if (SoundDevice::exists()) soundDevice().setVolume(trans.volume);

    Global::G_MENU_OPEN_FLAG = false;
    // The pause menu is its own class; until it exists the root simply has none.
    m_mMenu = ClipRegistry::has("mc_menu_object") ? ClipRegistry::create("mc_menu_object") : nullptr;

    scope_.listen(*na, events::Invoke, invokeListener_);
    // Hooked only once the services exist, because the deactivate handler can reach
    // m_sSoundControl through mute().
    hookLifecycle();
    gotoAndStop(AUTH);
}

}  // namespace tesk
