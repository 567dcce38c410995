/*
 * Callers choose a mode with funcNetMode and then call AndroidIdGetStart, which plays out that
 * mode's ending; the start-up and trophy endings are posted, so they arrive after the call has
 * returned.
 */
#include "shell/StandinNetworkUtility.h"

#include "core/Global.h"
#include "core/events/NetworkEvents.h"
#include "core/trophy/TrophyParam.h"
#include "platform/Runtime.h"
#include "shell/RootScene.h"

namespace tesk {

StandinNetworkUtility::StandinNetworkUtility(RootScene& root) : root_(root.self()) {}

void StandinNetworkUtility::AndroidIdGetStart() {
    // The posted tasks hold this weak copy instead of the utility itself, so they need neither
    // object to stay alive and skip a root that is gone.
    auto root = root_;
    switch (mode_) {
    case MODE_STARTUP:
        spinner_.show("通信中…");
        Runtime::current().post([root] {
            if (Global::_stage) {
                NetworkEvents comp(NetworkEvents::COMP);
                Global::_stage->dispatchEvent(comp);
            }
            if (auto r = std::static_pointer_cast<RootScene>(root.lock())) r->gotoAndStop(RootScene::LOGO);
        });
        break;
    case MODE_TROPHY:
        Global::G_DIALOG_OPEN = false;
        Runtime::current().post([root] {
            if (auto r = root.lock()) {
                NetworkEvents done(NetworkEvents::SEND_COMP);
                r->dispatchEvent(done);
            }
        });
        break;
    default:
        Global::G_DIALOG_OPEN = false;
        break;
    }
}

bool StandinNetworkUtility::TrophySendCompChk() const {
    if (TrophyParam::T_UPDATE_TROPHY) return true;
    if (!Global::G_CONECT_SUCESS_FLAG) return false;
    // Ids start at 1, so both arrays need TROPHY_COUNT + 1 entries.
    for (int id = 1; id <= TrophyParam::TROPHY_COUNT; ++id)
        if (TrophyParam::T_SUCCESS_ARR[id] == 1 && TrophyParam::T_CONECT_SUCCESS_ARR[id] == 0) return true;
    return false;
}

}  // namespace tesk
