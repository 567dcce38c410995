/*
 * A lone digit stands at x 381 in either mode.
 */
#include "hud/Timeline_494.h"

namespace tesk {

TESK_REGISTER_CLIP(Timeline_494, StageNumberClip::contract());

Timeline_494::Timeline_494() : StageNumberClip("Timeline_494", 381, 381) {}

}  // namespace tesk
