#pragma once
// Clips play their sounds through the root's one player; a clip outside a root plays none.
#include "platform/DisplayObject.h"

namespace tesk {

class SoundControl;

SoundControl* soundOf(const DisplayObject& clip);

}  // namespace tesk
