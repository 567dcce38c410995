#pragma once
// The sound device of a run: the mixer in a window, the recording null device headless or
// when no audio device can be opened.
#include <memory>

#include "platform/Runtime.h"
#include "platform/sound/SoundDevice.h"

namespace tesk {

std::unique_ptr<SoundDevice> makeSoundDevice(Runtime& rt, bool headless);

}  // namespace tesk
