/*
 * Edits pictures in memory: copying, blending and recolouring work directly on the premultiplied
 * pixels, while drawing a display node goes through a Cairo surface laid over the picture.
 * Rectangles are rounded to whole pixels and cut to the picture before a pointer into the pixels
 * is formed, so the loops need no checks of their own. The direct edits call changed(), which
 * takes a new stamp and forgets the known opacity, so that results worked out from the old pixels
 * can be told to be out of date.
 */
#include "platform/BitmapData.h"

#include <algorithm>
#include <cmath>

#include "platform/Stamp.h"
#include "platform/render/CairoSurface.h"
#include "platform/render/Painter.h"
#include "platform/render/Pixels.h"

namespace tesk {

namespace {

struct IntRect {
    int x, y, w, h;
};

// Each value is rounded by itself, halves away from zero: x 0.5 with width 10.5 becomes x 1, width
// 11.
IntRect whole(const Rect& r) {
    return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
            static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
}

// Cuts the rectangle to 0..w x 0..h, moving `dx`/`dy` by what is cut off the top-left.
bool clipInto(IntRect& r, int w, int h, int& dx, int& dy) {
    // With x -3, w 10 and dx 20, what is left is x 0, w 7 and dx 23.
    if (r.x < 0) { dx -= r.x; r.w += r.x; r.x = 0; }
    if (r.y < 0) { dy -= r.y; r.h += r.y; r.y = 0; }
    r.w = std::min(r.w, w - r.x);
    r.h = std::min(r.h, h - r.y);
    return r.w > 0 && r.h > 0;
}

// Adding 127 before the division rounds to nearest: alpha 128 over 255 gives 128 + (255 * 127 +
// 127) / 255 = 255. The cap at 255 keeps a channel from spilling into the one beside it.
std::uint32_t over(std::uint32_t src, std::uint32_t dst) {
    std::uint32_t inv = 255 - (src >> 24);
    if (inv == 0) return src;
    // Premultiplied: a clear pixel leaves what is under it as it was.
    if (inv == 255) return dst;
    auto ch = [&](int shift) {
        std::uint32_t s = (src >> shift) & 0xff, d = (dst >> shift) & 0xff;
        return std::min<std::uint32_t>(255, s + (d * inv + 127) / 255) << shift;
    };
    return ch(24) | ch(16) | ch(8) | ch(0);
}

}  // namespace

BitmapData::BitmapData(int width, int height, std::uint32_t fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill), stamp_(newStamp()) {}

// Written out because an atomic member can't be copied by default.
BitmapData::BitmapData(const BitmapData& other)
    : width_(other.width_), height_(other.height_), pixels_(other.pixels_), opaque_(other.opaque_.load()),
      stamp_(other.stamp_) {}

BitmapData& BitmapData::operator=(const BitmapData& other) {
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels_;
    opaque_ = other.opaque_.load();
    stamp_ = other.stamp_;
    return *this;
}

void BitmapData::changed() {
    opaque_ = Unknown;
    stamp_ = newStamp();
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    changed();
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = argb;
}

void BitmapData::copyPixels(const BitmapData& source, Rect sourceRect, Point dest, bool mergeAlpha) {
    IntRect r = whole(sourceRect);
    int dx = static_cast<int>(std::lround(dest.x)), dy = static_cast<int>(std::lround(dest.y));
    if (!clipInto(r, source.width_, source.height_, dx, dy)) return;
    // The same cut on the destination side, carried back to the source.
    IntRect d{dx, dy, r.w, r.h};
    // If dest.x is -5, d loses 5 columns on the left and sx grows by 5, so the remaining columns
    // still land where they would have.
    int sx = r.x, sy = r.y;
    if (!clipInto(d, width_, height_, sx, sy)) return;
    changed();
    std::vector<std::uint32_t> row(static_cast<std::size_t>(d.w));  // the source may be this picture
    // Moving rows 0 to 9 down by 2 from the top would overwrite row 2 before it was read.
    bool bottomUp = &source == this && d.y > sy;  // copying down within one picture: last rows first
    for (int i = 0; i < d.h; ++i) {
        int y = bottomUp ? d.h - 1 - i : i;
        const std::uint32_t* from = source.pixels_.data() + std::size_t(sy + y) * std::size_t(source.width_) + sx;
        std::copy(from, from + d.w, row.begin());
        std::uint32_t* to = pixels_.data() + std::size_t(d.y + y) * std::size_t(width_) + d.x;
        if (mergeAlpha)
            for (int x = 0; x < d.w; ++x) to[x] = over(row[std::size_t(x)], to[x]);
        else
            std::copy(row.begin(), row.end(), to);
    }
}

void BitmapData::colorTransform(Rect rect, const ColorTransform& transform) {
    IntRect r = whole(rect);
    int unusedX = 0, unusedY = 0;
    if (!clipInto(r, width_, height_, unusedX, unusedY)) return;
    changed();
    applyColorTransform({pixels_.data() + std::size_t(r.y) * std::size_t(width_) + r.x, width_, r.w, r.h},
                        transform, false);
}

// A matrix with no inverse, such as one with a scale of 0, draws nothing.
void BitmapData::draw(const DisplayObject& node, const Matrix& matrix) {
    auto surface = surfaceOver(*this);
    if (!surface || !matrix.inverted()) return;
    CairoPtr cr(cairo_create(surface.get()));
    Painter(cr.get()).paint(drawList(node, matrix, masksUnder(node)));
    cr.reset();
    cairo_surface_flush(surface.get());
}

bool BitmapData::opaque() const {
    Opacity known = opaque_;
    if (known == Unknown) {
        // An empty picture counts as translucent. Threads that both find Unknown make the same
        // scan and store the same result.
        bool all = !pixels_.empty() &&
                   std::all_of(pixels_.begin(), pixels_.end(), [](std::uint32_t p) { return p >> 24 == 0xff; });
        opaque_ = known = all ? Opaque : Translucent;
    }
    return known == Opaque;
}

void BitmapData::dispose() {
    width_ = height_ = 0;
    changed();
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<std::uint32_t>().swap(pixels_);
}

}  // namespace tesk
