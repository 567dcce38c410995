#pragma once
// The end of an exchange with the companion service.
#include "core/events/GameEventType.h"

namespace tesk {

class NetworkEvents : public GameEventType<NetworkEvents, true> {
public:
    using GameEventType::GameEventType;
    static constexpr const char* COMP = "comp_events";
    static constexpr const char* SEND_COMP = "send_comp_events";
};

}  // namespace tesk
