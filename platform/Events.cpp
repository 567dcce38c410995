#include "platform/Events.h"

#include <algorithm>

namespace tesk {

namespace {
std::size_t g_liveListeners = 0;
}

EventDispatcher::~EventDispatcher() {
    for (auto& [type, list] : listeners_) g_liveListeners -= list.size();
}

std::size_t EventDispatcher::liveListenerCount() { return g_liveListeners; }

void EventDispatcher::addEventListener(const std::string& type, const Listener& listener) {
    if (!listener) return;
    auto& list = listeners_[type];
    for (auto& e : list)
        if (e->listener == listener) return;
    list.push_back(std::make_shared<Entry>(Entry{listener}));
    ++g_liveListeners;
}

void EventDispatcher::removeEventListener(const std::string& type, const Listener& listener) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    auto& list = it->second;
    for (auto e = list.begin(); e != list.end(); ++e) {
        if ((*e)->listener == listener) {
            (*e)->alive = false;  // a dispatch in progress skips it
            list.erase(e);
            --g_liveListeners;
            break;
        }
    }
    if (list.empty()) listeners_.erase(it);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = listeners_.find(type);
    return it != listeners_.end() && !it->second.empty();
}

bool EventDispatcher::dispatchEvent(const std::string& type, bool bubbles) {
    Event e(type, bubbles);
    return dispatchEvent(e);
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // Keep the whole path alive: a listener may remove or drop any node on it.
    std::vector<std::shared_ptr<EventDispatcher>> path;
    auto self = weak_from_this().lock();
    EventDispatcher* node = this;
    event.target_ = this;
    if (!self) {
        // Not owned by a shared_ptr (a plain member object): deliver to it alone.
        event.currentTarget_ = this;
        deliver(event);
        return !event.isDefaultPrevented();
    }
    path.push_back(self);
    if (event.bubbles())
        for (node = bubbleParent(); node; node = node->bubbleParent())
            if (auto p = node->weak_from_this().lock()) path.push_back(p);
    for (auto& d : path) {
        event.currentTarget_ = d.get();
        d->deliver(event);
        if (event.stopped_) break;
    }
    return !event.isDefaultPrevented();
}

void EventDispatcher::deliver(Event& event) {
    auto it = listeners_.find(event.type());
    if (it == listeners_.end()) return;
    auto snapshot = it->second;  // listeners added now wait for the next dispatch
    for (auto& entry : snapshot) {
        if (!entry->alive) continue;  // removed by an earlier listener
        entry->listener(event);
        if (event.stoppedNow_) break;
    }
}

}  // namespace tesk
