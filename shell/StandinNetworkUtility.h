#pragma once
// Stands in for the companion-service client until it is built: it keeps the calling pattern and
// ends every exchange as if the service had answered "not linked". The start-up exchange ends on
// the next tick with "comp_events" on the stage and the root sent to "logo"; the trophy upload
// ends with "send_comp_events" on the root; every other mode ends at once.
#include <memory>

#include "platform/DisplayObject.h"
#include "platform/services/ProgressSpinner.h"

namespace tesk {

class RootScene;

class StandinNetworkUtility {
public:
    static constexpr int MODE_LINK_CHECK = 0, MODE_RANKING = 1, MODE_TROPHY = 2, MODE_STARTUP = 5, MODE_TERMS = 6;

    explicit StandinNetworkUtility(RootScene& root);

    void funcNetMode(int mode) { mode_ = mode; }
    void AndroidIdGetStart();
    // No exchange starts on iOS.
    void iOSUIIDGetStart() {}
    // A trophy waits to be sent: a new one was earned, or the linked server lacks an earned one.
    bool TrophySendCompChk() const;
    void LoaderSpinerClose() { spinner_.hide(); }

    bool spinnerShowing() const { return spinner_.showing(); }

private:
    std::weak_ptr<DisplayObject> root_;
    int mode_ = MODE_LINK_CHECK;
    ProgressSpinner spinner_;
};

}  // namespace tesk
