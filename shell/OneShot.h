#pragma once
// A listener awaited once: when its event comes it unhooks itself from the dispatcher that heard
// it, then acts. Hooking it again while hooked registers it once.
#include <functional>
#include <string>

#include "platform/Events.h"
#include "platform/Scope.h"

namespace tesk {

class OneShot {
public:
    OneShot(Scope& scope, std::string type, std::function<void()> act)
        : scope_(scope), type_(std::move(type)), act_(std::move(act)), listener_([this](Event& e) {
              scope_.unlisten(*e.currentTarget(), type_, listener_);
              act_();
          }) {}
    OneShot(const OneShot&) = delete;
    OneShot& operator=(const OneShot&) = delete;

    void hook(EventDispatcher& target) { scope_.listen(target, type_, listener_); }

private:
    Scope& scope_;
    std::string type_;
    std::function<void()> act_;
    Listener listener_;
};

}  // namespace tesk
