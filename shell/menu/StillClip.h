#pragma once
// Buttons drawn with more than one look and no code of their own: made standing still on frame 1,
// so that only their owner changes the look.
#include <string>

#include "platform/ClipRegistry.h"

namespace tesk {

bool registerStillClip(const std::string& className, ClipContract contract = {});

}  // namespace tesk
