#pragma once
// The game's own event classes: a platform event with a default for bubbling and a clone.
#include <memory>
#include <string>

#include "platform/Events.h"

namespace tesk {

template <class Derived, bool DefaultBubbles>
class GameEventType : public Event {
public:
    explicit GameEventType(std::string type, bool bubbles = DefaultBubbles, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), cancelable_(cancelable) {}

    bool cancelable() const { return cancelable_; }
    std::unique_ptr<Derived> clone() const { return std::make_unique<Derived>(type(), bubbles(), cancelable_); }

private:
    bool cancelable_;
};

}  // namespace tesk
