#pragma once
// The ready banner's stage number.
#include "hud/StageNumberClip.h"

namespace tesk {

class Timeline_494 : public StageNumberClip {
public:
    Timeline_494();
};

}  // namespace tesk
