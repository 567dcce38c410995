#pragma once
// The sprite sheet both gauges cut their pictures from.
#include "platform/Geometry.h"

namespace tesk::GaugeSprite {

inline constexpr const char* Name = "gauge_sprite";
inline constexpr Rect LifeFrame{0, 0, 283, 35};
inline constexpr Rect LifeBar{0, 35, 272, 23};
inline constexpr Rect SkillFrame{0, 59, 283, 35};
inline constexpr Rect SkillBar{0, 124, 272, 21};
inline constexpr Rect LifeUnderBar{0, 147, 272, 23};

}  // namespace tesk::GaugeSprite
