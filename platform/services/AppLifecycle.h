#pragma once
// The application's lifecycle on the runtime's application object: invoke (once), activate and
// deactivate (from window focus, see Input.h), the back key (InputRouter::back with its
// cancellable default) and exit.
#include "platform/Callback.h"

namespace tesk {

class Runtime;

namespace events {
inline constexpr const char* Invoke = "invoke";
}

class AppLifecycle {
public:
    explicit AppLifecycle(Runtime& rt);
    ~AppLifecycle();
    AppLifecycle(const AppLifecycle&) = delete;
    AppLifecycle& operator=(const AppLifecycle&) = delete;

    // The app was started: "invoke" goes once to the application object, held back until someone
    // listens for it (the boot hooks its handler on its first frame).
    void started();
    bool invokeDelivered() const { return delivered_; }
    // The application exits at the end of this tick.
    void exit();

private:
    Runtime& rt_;
    Callback watch_;
    bool pending_ = false, delivered_ = false;
};

}  // namespace tesk
