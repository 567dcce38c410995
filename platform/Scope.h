#pragma once
// What an object registers with the runtime: listeners, per-frame handlers, timers and
// anything else that can be undone. Clearing or destroying the scope unregisters all of it.
//
// A scope must be cleared before anything its callbacks capture goes away. A member scope is
// destroyed after the members declared below it and after everything of the classes derived
// from its class: a class that registers callbacks touching its own members through a scope of
// its base class clears that scope in its own destructor.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Callback.h"
#include "platform/Events.h"
#include "platform/Timer.h"

namespace tesk {

class Scope {
public:
    Scope() = default;
    ~Scope() { clear(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    void listen(EventDispatcher& target, const std::string& type, const Listener& listener);
    void unlisten(EventDispatcher& target, const std::string& type, const Listener& listener);

    // Per-frame handlers run in registration order, whether or not their owner is on the stage.
    void onFrame(const Callback& handler);
    void offFrame(const Callback& handler);

    // A timer owned by this scope: stopped and silenced when the scope clears.
    std::shared_ptr<Timer> timer(double delayMs, int repeatCount, std::function<void()> onTimer,
                                 std::function<void()> onComplete = {});

    // Anything else that must be undone with the scope (tweens register this way).
    void adopt(std::function<void()> undo);

    void clear();
    std::size_t size() const { return listens_.size() + frames_.size() + timers_.size() + adopted_.size(); }

private:
    struct Listen {
        EventDispatcher* target;
        std::weak_ptr<const bool> targetAlive;
        std::string type;
        Listener listener;
    };
    std::vector<Listen> listens_;
    std::vector<Callback> frames_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::function<void()>> adopted_;
};

}  // namespace tesk
