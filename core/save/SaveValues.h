#pragma once
// Range checks for values read back from the save files.
#include <cmath>

#include "core/save/Amf3.h"

namespace tesk {

// Stores a whole number in [lo, hi] (integer or double form) into `target`; false otherwise.
inline bool assignWhole(const Amf3Value& v, int lo, int hi, int& target) {
    if (!v.isNumber() || !std::isfinite(v.number) || std::trunc(v.number) != v.number || v.number < lo ||
        v.number > hi)
        return false;
    target = static_cast<int>(v.number);
    return true;
}

}  // namespace tesk
