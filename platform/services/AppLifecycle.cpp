/*
 * Checks on each tick whether a pending start has a listener, and posts the invoke event once it
 * does.
 */
#include "platform/services/AppLifecycle.h"

#include "platform/Runtime.h"

namespace tesk {

AppLifecycle::AppLifecycle(Runtime& rt) : rt_(rt) {
    watch_ = Callback([this] {
        if (!pending_ || !rt_.app().hasEventListener(events::Invoke)) return;
        // Cleared before posting, so later ticks do not post it again.
        pending_ = false;
        rt_.post([this] {
            delivered_ = true;
            rt_.app().dispatchEvent(events::Invoke);
        });
    });
    rt_.addTicker(watch_);
}

AppLifecycle::~AppLifecycle() { rt_.removeTicker(watch_); }

void AppLifecycle::started() {
    if (!delivered_) pending_ = true;
}

void AppLifecycle::exit() { rt_.requestExit(); }

}  // namespace tesk
