#pragma once
// Screens act on a click by the name of the touched object.
#include <string>

#include "platform/DisplayObject.h"

namespace tesk {

inline std::string TouchedName(const Event& event) {
    auto* node = dynamic_cast<const DisplayObject*>(event.target());
    return node ? node->name : std::string();
}

}  // namespace tesk
