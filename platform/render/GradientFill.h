#pragma once
// Linear gradients laid onto a stroke's coverage. Cairo strokes with a solid colour several
// times faster than with a gradient (whose fetch in pixman is slow per pixel), so a gradient
// stroke is drawn in white into a picture of its own, whose pixels then take the gradient's
// colour at their place times their coverage. Internal to the renderer.
#include <array>
#include <cstdint>

#include "platform/BitmapData.h"
#include "platform/Geometry.h"
#include "platform/Shape.h"

namespace tesk {

// The gradient's colours, premultiplied, at 256 even steps from its start to its end, all
// scaled by `alpha`. Linear-RGB gradients blend in linear light.
using GradientRamp = std::array<std::uint32_t, 256>;
GradientRamp gradientRamp(const LinearGradient& gradient, double alpha);

// Every pixel of `picture` (white times its coverage), which stands at (left, top) on the
// device, becomes the gradient's colour there times that coverage. `toDevice` maps the space
// the gradient's box is given in to the device.
void colourByGradient(BitmapData& picture, double left, double top, const LinearGradient& gradient, double alpha,
                      const Matrix& toDevice);

}  // namespace tesk
