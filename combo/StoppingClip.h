#pragma once
// Clips with no code but where they stand still: made stopped, they stop again on each of their
// stop frames (0 meaning the last frame), so a clip played from a label ends where its animation does.
#include <string>
#include <vector>

#include "platform/ClipRegistry.h"

namespace tesk {

bool registerStoppingClip(const std::string& className, std::vector<int> stopFrames, ClipContract contract = {});

}  // namespace tesk
