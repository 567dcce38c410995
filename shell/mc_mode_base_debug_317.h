#pragma once
// A panel of the debug pages: two frames, each with a text field that presses pass through.
#include "platform/MovieClip.h"

namespace tesk {

class mc_mode_base_debug_317 : public MovieClip {
public:
    mc_mode_base_debug_317();
};

}  // namespace tesk
