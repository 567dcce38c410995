/*
 * Passes registrations on to dispatchers, the runtime and timers, and records them so that clear()
 * can undo them later. Listeners are recorded with their target's alive token, because a scope may
 * outlive the target and must not touch it then. Timers are created here but not started, so the
 * caller starts them.
 */
#include "platform/Scope.h"

#include <algorithm>

#include "platform/Runtime.h"

namespace tesk {

void Scope::listen(EventDispatcher& target, const std::string& type, const Listener& listener) {
    // An address alone does not identify a target: a new dispatcher may sit where a dead one was.
    // A record with an expired token therefore does not count as a duplicate.
    for (auto& l : listens_)
        if (l.target == &target && l.type == type && l.listener == listener && !l.targetAlive.expired()) return;
    target.addEventListener(type, listener);
    listens_.push_back({&target, target.aliveToken(), type, listener});
}

void Scope::unlisten(EventDispatcher& target, const std::string& type, const Listener& listener) {
    target.removeEventListener(type, listener);
    // Records of dead targets are swept out along the way, whichever listener was asked for.
    std::erase_if(listens_, [&](const Listen& l) {
        return (l.target == &target && l.type == type && l.listener == listener) || l.targetAlive.expired();
    });
}

void Scope::onFrame(const Callback& handler) {
    if (std::find(frames_.begin(), frames_.end(), handler) != frames_.end()) return;
    Runtime::current().addFrameHandler(handler);
    frames_.push_back(handler);
}

void Scope::offFrame(const Callback& handler) {
    auto it = std::find(frames_.begin(), frames_.end(), handler);
    if (it == frames_.end()) return;
    if (Runtime::exists()) Runtime::current().removeFrameHandler(handler);
    frames_.erase(it);
}

std::shared_ptr<Timer> Scope::timer(double delayMs, int repeatCount, std::function<void()> onTimer,
                                    std::function<void()> onComplete) {
    auto t = std::make_shared<Timer>(delayMs, repeatCount);
    t->onTimer = std::move(onTimer);
    t->onComplete = std::move(onComplete);
    timers_.push_back(t);
    return t;
}

void Scope::adopt(std::function<void()> undo) { adopted_.push_back(std::move(undo)); }

void Scope::clear() {
    // The lists are moved into locals before the walk, so a callback that reaches back into this
    // scope cannot change the vector being iterated.
    auto listens = std::move(listens_);
    for (auto& l : listens)
        if (!l.targetAlive.expired()) l.target->removeEventListener(l.type, l.listener);
    auto frames = std::move(frames_);
    if (Runtime::exists())
        for (auto& f : frames) Runtime::current().removeFrameHandler(f);
    auto timers = std::move(timers_);
    for (auto& t : timers) {
        t->stop();
        // Others may still hold the timer; without its callbacks a later start() runs nothing of
        // the owner's.
        t->onTimer = nullptr;
        t->onComplete = nullptr;
    }
    auto adopted = std::move(adopted_);
    for (auto& undo : adopted) undo();
    listens_.clear();
    frames_.clear();
    timers_.clear();
    adopted_.clear();
}

}  // namespace tesk
