#include "shell/menu/mc_menu_object.h"

#include "core/Global.h"
#include "core/events/PauseEvents.h"
#include "core/save/SaveDataBynary.h"
#include "platform/ClipRegistry.h"
#include "shell/RootScene.h"
#include "shell/menu/PauseProtocol.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_menu_object, .minFrames = 1, .labels = {}, .children = {{"Btn_1", 1}, {"Btn_2", 1}, {"Btn_3", 1}, {"Btn_4", 1}});

namespace {
constexpr const char* BUTTONS[] = {"Btn_1", "Btn_2", "Btn_3", "Btn_4"};
}  // namespace

mc_menu_object::mc_menu_object() : MovieClip("mc_menu_object") {
    resume_ = Listener([this](Event&) { onResume(); });
    option_ = Listener([this](Event&) { onOption(); });
    tuto_ = Listener([this](Event&) { onTuto(); });
    backTitle_ = Listener([this](Event&) { onBackTitle(); });
    // Volume and mute chosen here are kept at once, so that leaving the app cannot lose them.
    optionClosed_ = Listener([this](Event& e) {
        onDialogClosed(e, optionClosed_);
        if (auto* root = RootScene::of(*this); root && root->m_mScoreSave) root->m_mScoreSave->ScoreSave();
    });
    tutoClosed_ = Listener([this](Event& e) { onDialogClosed(e, tutoClosed_); });
    addFrameScript(1, [this] {
        stop();
        hookButtons();
    });
}

mc_menu_object::~mc_menu_object() = default;

void mc_menu_object::hookButtons() {
    if (hooked_) return;
    hooked_ = true;
    const std::pair<const char*, const Listener*> clicks[] = {
        {"Btn_1", &resume_}, {"Btn_2", &option_}, {"Btn_3", &tuto_}};
    for (auto& [button, listener] : clicks)
        if (auto b = getChildByName(button)) scope_.listen(*b, events::Click, *listener);
    if (auto b = getChildByName("Btn_4")) scope_.listen(*b, events::Press, backTitle_);
}

// The open flag is down before RESUME goes out, so its hearers see a closed menu.
void mc_menu_object::onResume() {
    Global::G_MENU_OPEN_FLAG = false;
    pause_protocol::send(*this, PauseEvents::RESUME);
    removeFromRoot();
}

void mc_menu_object::onOption() { m_mcOption = openDialog("mc_option_object", optionClosed_); }

void mc_menu_object::onTuto() { m_mcTuto = openDialog("mc_tutoreal_object", tutoClosed_); }

// In a battle only the flag is raised: the battle sees it on its next frame and tears down.
// Training has no such poll, so the running combo game hears BACK_TITLE and the root leaves.
void mc_menu_object::onBackTitle() {
    Global::G_MENU_BACK_FLAG = true;
    Global::G_MENU_OPEN_FLAG = false;
    auto* root = RootScene::of(*this);
    if (Global::G_MODE_STATE == Global::G_TREANING_MODE && root) {
        pause_protocol::send(*root, PauseEvents::BACK_TITLE);
        root->gotoAndPlay(RootScene::INIT);
    }
    removeFromRoot();
}

void mc_menu_object::removeFromRoot() {
    if (auto* root = RootScene::of(*this); root && parent() == root) root->removeChild(*this);
}

std::shared_ptr<MovieClip> mc_menu_object::openDialog(const char* className, const Listener& onClosed) {
    auto dialog = ClipRegistry::create(className);
    if (!dialog) return nullptr;
    dialog->x = DIALOG_X;
    dialog->y = DIALOG_Y;
    addChild(dialog);
    setButtonsEnabled(false);
    scope_.listen(*dialog, events::Removed, onClosed);
    dialog->gotoAndPlay("open");
    return dialog;
}

void mc_menu_object::onDialogClosed(Event& e, const Listener& listener) {
    if (auto* dialog = e.currentTarget()) scope_.unlisten(*dialog, events::Removed, listener);
    setButtonsEnabled(true);
}

// A disabled button leaves its touches to the menu itself, which does nothing with them.
void mc_menu_object::setButtonsEnabled(bool enabled) {
    for (const char* button : BUTTONS)
        if (auto b = getChildByName(button)) b->mouseEnabled = enabled;
}

}  // namespace tesk
