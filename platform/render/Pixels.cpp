/*
 * Recolours premultiplied pixels in place: the colour is divided by its alpha, the multipliers and
 * offsets are applied, and the result is multiplied by the new alpha. A separate test tells
 * callers when a transform is a mere alpha factor.
 */
#include "platform/render/Pixels.h"

#include <algorithm>
#include <cmath>

namespace tesk {

namespace {
int clampChannel(double v) { return static_cast<int>(std::clamp(std::lround(v), 0L, 255L)); }
}  // namespace

void applyColorTransform(PixelRect area, const ColorTransform& t, bool skipTransparent) {
    for (int y = 0; y < area.height; ++y) {
        std::uint32_t* row = area.first + static_cast<std::ptrdiff_t>(y) * area.stride;
        for (int x = 0; x < area.width; ++x) {
            std::uint32_t p = row[x];
            int a = static_cast<int>(p >> 24);
            if (a == 0 && skipTransparent) continue;
            // Alpha 128 with a stored 64 gives 127.5; alpha 0 has no colour to recover and gives 0
            // instead of dividing by zero.
            auto straight = [a](std::uint32_t c) { return a == 0 ? 0.0 : c * 255.0 / a; };
            double r = straight((p >> 16) & 0xff), g = straight((p >> 8) & 0xff), b = straight(p & 0xff);
            int na = clampChannel(a * t.alphaMultiplier + t.alphaOffset);
            int nr = clampChannel(r * t.redMultiplier + t.redOffset);
            int ng = clampChannel(g * t.greenMultiplier + t.greenOffset);
            int nb = clampChannel(b * t.blueMultiplier + t.blueOffset);
            // Adding 127 rounds to the nearest: 200 at alpha 128 is 25727 / 255, so 100.
            auto pre = [na](int c) { return static_cast<std::uint32_t>((c * na + 127) / 255); };
            row[x] = static_cast<std::uint32_t>(na) << 24 | pre(nr) << 16 | pre(ng) << 8 | pre(nb);
        }
    }
}

bool onlyScalesAlpha(const ColorTransform& t) {
    return t.redMultiplier == 1 && t.greenMultiplier == 1 && t.blueMultiplier == 1 && t.redOffset == 0 &&
           t.greenOffset == 0 && t.blueOffset == 0 && t.alphaOffset == 0 && t.alphaMultiplier >= 0;
}

}  // namespace tesk
