#pragma once
// The technique button was pushed.
#include "core/events/GameEventType.h"

namespace tesk {

class BtnEvents : public GameEventType<BtnEvents, true> {
public:
    using GameEventType::GameEventType;
    static constexpr const char* PUSH = "push_events";
};

}  // namespace tesk
