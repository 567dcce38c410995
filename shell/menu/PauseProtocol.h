#pragma once
// Play is frozen and resumed cooperatively: PauseEvents dispatched on (or bubbling up to) the root
// say what happened, and four flags in Global say how things stand:
//   G_PAUSE_FLAG      play is frozen (the battle and the training scene set it on PAUSE)
//   G_MENU_OPEN_FLAG  the pause menu is on screen
//   G_MENU_PUSH_FLAG  the HUD menu button is locked
//   G_MENU_BACK_FLAG  back to the title was chosen in the pause menu
// These are the steps the menu button, the menu and the root share.
#include "platform/DisplayObject.h"

namespace tesk {

class RootScene;

namespace pause_protocol {

// Sends one of the PauseEvents types from `from`; it bubbles up to the root.
void send(EventDispatcher& from, const char* type);

// The menu button takes no touch while the menu is locked or play is already frozen.
bool menuButtonRefuses();

// Raises G_MENU_OPEN_FLAG, sends PAUSE from `pauseFrom` (its hearers freeze play at once), then
// puts the root's one menu on top of the root.
void openMenu(RootScene& root, EventDispatcher& pauseFrom);

}  // namespace pause_protocol

}  // namespace tesk
