#pragma once
// The volume slider moved; heard on the slider only.
#include "core/events/GameEventType.h"

namespace tesk {

class SliderEvent : public GameEventType<SliderEvent, false> {
public:
    using GameEventType::GameEventType;
    static constexpr const char* CHANGE = "change";
    // The slider's value, 0 to 100, when it was sent.
    double value = 0;
};

}  // namespace tesk
