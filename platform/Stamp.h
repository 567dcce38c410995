#pragma once
// Stamps that tell contents apart: every new stamp differs from all earlier ones, so a content
// that still carries the stamp it was last seen with has not changed since.
#include <cstdint>

namespace tesk {

std::uint64_t newStamp();

}  // namespace tesk
