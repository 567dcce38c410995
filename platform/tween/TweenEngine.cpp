/*
 * Advances active leaves once a tick and stops tweens when their scope clears. Playing a node puts
 * it in the live list, which keeps it alive until it completes or stops. The per-scope lists hold
 * weak references, so registration alone keeps no tween alive.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/Scope.h"
#include "platform/tween/TweenNode.h"

namespace tesk {

long long TweenEngine::tick() const { return runtime_.frame(); }

void TweenEngine::advance() {
    long long now = tick();
    // Callbacks may play tweens, which appends to live_; iterating over a copy keeps the loop
    // valid and leaves the newcomers for the next tick.
    auto snapshot = live_;
    // Groups are in the list only to be kept alive; they progress through their children's
    // reports.
    for (auto& node : snapshot)
        if (auto leaf = std::dynamic_pointer_cast<TweenLeaf>(node)) leaf->advance(now);
    // Paused nodes are still Active and stay.
    std::erase_if(live_, [](const auto& n) { return n->state() != TweenNode::State::Active; });
}

void TweenEngine::registerWith(Scope& scope, const std::shared_ptr<TweenNode>& node) {
    // The scope gets one clearing hook per entry, however many tweens it makes.
    auto [it, fresh] = scopes_.try_emplace(&scope);
    if (fresh)
        scope.adopt([weak = weak_from_this(), s = &scope] {
            if (auto engine = weak.lock()) engine->clearScope(s);
        });
    auto& list = it->second;
    // Long-lived scopes make many tweens: forget the ones that are gone now and then.
    if (list.size() >= 64 && (list.size() & (list.size() - 1)) == 0)
        std::erase_if(list, [](const auto& w) { return w.expired(); });
    list.push_back(node);
}

void TweenEngine::clearScope(Scope* scope) {
    auto it = scopes_.find(scope);
    if (it == scopes_.end()) return;
    // The entry is taken out before any stop, so a tween registered while these stop gets a fresh
    // entry and hook.
    auto list = std::move(it->second);
    scopes_.erase(it);
    for (auto& w : list)
        if (auto node = w.lock()) node->stop();
}

}  // namespace tesk
