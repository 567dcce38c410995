/*
 * Builds each pause event on the stack and dispatches it before returning, so the flag that
 * openMenu raises first is already up when the hearers of PAUSE run.
 */
#include "shell/menu/PauseProtocol.h"

#include "core/Global.h"
#include "core/events/PauseEvents.h"
#include "shell/RootScene.h"

namespace tesk::pause_protocol {

void send(EventDispatcher& from, const char* type) {
    PauseEvents e(type);
    from.dispatchEvent(e);
}

bool menuButtonRefuses() { return Global::G_MENU_PUSH_FLAG || Global::G_PAUSE_FLAG; }

void openMenu(RootScene& root, EventDispatcher& pauseFrom) {
    Global::G_MENU_OPEN_FLAG = true;
    send(pauseFrom, PauseEvents::PAUSE);
    if (root.m_mMenu) root.addChild(root.m_mMenu);
}

}  // namespace tesk::pause_protocol
