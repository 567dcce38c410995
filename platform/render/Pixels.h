#pragma once
// Work on premultiplied ARGB pixels.
#include <cstdint>

#include "platform/DisplayObject.h"

namespace tesk {

// A rectangle of pixels inside a picture; `stride` counts pixels a row.
struct PixelRect {
    std::uint32_t* first;
    int stride, width, height;
};

// Applies the transform to the straight colour of every pixel (fully transparent ones are
// left alone when `skipTransparent`), clamping each channel to 0..255.
void applyColorTransform(PixelRect area, const ColorTransform& t, bool skipTransparent);

// Whether the transform changes only alpha, by a factor (then drawing can fold it in).
bool onlyScalesAlpha(const ColorTransform& t);

}  // namespace tesk
