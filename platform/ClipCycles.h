#pragma once
// Clips that contain themselves, directly or through others: making one would never end.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ClipDefinition.h"

namespace tesk {

// Each group of definitions that contain one another through their timeline children (a clip
// that contains itself is a group of one), every group's names in name order.
std::vector<std::vector<std::string>> containmentCycles(
    const std::map<std::string, std::shared_ptr<const ClipDefinition>>& definitions);

}  // namespace tesk
