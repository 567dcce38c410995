/*
 * The button holds no state of its own: every frame it takes its look from the global pause and
 * menu flags, so it follows them whoever changes them. A press only asks the pause protocol to
 * open the menu.
 */
#include "hud/mc_menu_btn.h"

#include "core/Global.h"
#include "platform/ClipRegistry.h"
#include "shell/RootScene.h"
#include "shell/menu/PauseProtocol.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_menu_btn, .minFrames = 2, .labels = {}, .children = {{"batu", 1}, {"batu", 2}});

mc_menu_btn::mc_menu_btn() : MovieClip("mc_menu_btn") {
    addFrameScript(1, [this] { stop(); });
    stop();
    press_ = Listener([this](Event&) { onPress(); });
    stateCheck_ = Callback([this] { StateCheck(); });
    scope_.listen(*this, events::Press, press_);
    scope_.onFrame(stateCheck_);
}

mc_menu_btn::~mc_menu_btn() = default;

// Paused without the menu (the app in the background, the exit question) keeps the look it has.
void mc_menu_btn::StateCheck() {
    // Looked up anew each time, because `batu` is placed on both frames.
    if (auto batu = getChildByName("batu")) batu->visible = Global::G_MENU_PUSH_FLAG;
    if (!Global::G_PAUSE_FLAG) gotoAndStop(1);
    else if (Global::G_MENU_OPEN_FLAG) gotoAndStop(2);
}

void mc_menu_btn::onPress() {
    if (pause_protocol::menuButtonRefuses()) return;
    // Off the root scene there is nothing to open the menu on, and the press is dropped.
    if (auto* root = RootScene::of(*this)) pause_protocol::openMenu(*root, *this);
}

}  // namespace tesk
