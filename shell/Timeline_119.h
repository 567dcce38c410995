#pragma once
// The current stage's picture, frames 2 to 6 for stages 1 to 5.
#include "platform/MovieClip.h"

namespace tesk {

class Timeline_119 : public MovieClip {
public:
    Timeline_119();
};

}  // namespace tesk
