#pragma once
// Pausing and resuming play; sent on (or bubbling up to) the root scene.
#include "core/events/GameEventType.h"

namespace tesk {

class PauseEvents : public GameEventType<PauseEvents, true> {
public:
    using GameEventType::GameEventType;
    static constexpr const char* PAUSE = "pause_events";
    static constexpr const char* RESUME = "resume_events";
    static constexpr const char* BACK_TITLE = "bacl_title_events";
    static constexpr const char* ACTIVE = "active_events";
};

}  // namespace tesk
