/*
 * Turns the vector art of a clip frame into pictures that can be copied instead of redrawn. A
 * lookup goes by definition, items and the linear part of the matrix; on a miss the art is
 * measured, drawn with no translation, trimmed and put in the byte-capped cache. The position that
 * comes back is relative to the art's origin, so the caller adds the translation.
 */
#include "platform/render/ArtCache.h"

#include <cmath>

#include "platform/render/CairoSurface.h"
#include "platform/render/Paint.h"

namespace tesk {

CachedArt trimmed(CachedArt art) {
    const BitmapData& from = *art.picture;
    int w = from.width(), h = from.height();
    auto drawn = [&](int x, int y) { return from.pixels()[std::size_t(y) * std::size_t(w) + std::size_t(x)] >> 24 != 0; };
    auto rowDrawn = [&](int y) {
        for (int x = 0; x < w; ++x)
            if (drawn(x, y)) return true;
        return false;
    };
    auto columnDrawn = [&](int x, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            if (drawn(x, y)) return true;
        return false;
    };
    int y0 = 0, y1 = h;
    while (y0 < h && !rowDrawn(y0)) ++y0;
    // The return here also protects the three loops below, which have no bounds test and stop only
    // because some pixel is drawn.
    if (y0 == h) return {std::make_shared<BitmapData>(1, 1), art.left, art.top};
    while (!rowDrawn(y1 - 1)) --y1;
    int x0 = 0, x1 = w;
    while (!columnDrawn(x0, y0, y1)) ++x0;
    while (!columnDrawn(x1 - 1, y0, y1)) --x1;
    if (x0 == 0 && y0 == 0 && x1 == w && y1 == h) return art;
    auto cut = std::make_shared<BitmapData>(x1 - x0, y1 - y0);
    cut->copyPixels(from, Rect{double(x0), double(y0), double(x1 - x0), double(y1 - y0)}, Point{0, 0});
    // The origin moves with the cut: a picture at left -10 with three clear columns on that side
    // comes back at left -7.
    return {std::move(cut), art.left + x0, art.top + y0};
}

std::optional<CachedArt> ArtCache::get(const std::shared_ptr<const ClipDefinition>& definition,
                                       const FrameArt& art, const Matrix& toDevice) {
    Key key{definition.get(), art, toDevice.a, toDevice.b, toDevice.c, toDevice.d};
    if (Entry* found = entries_.find(key)) {
        // The weak pointer of a freed definition locks to null, so it cannot match a live one at
        // the reused address.
        if (found->definition.lock() == definition) return found->art;
        entries_.erase(key);  // an earlier definition that stood at the same address
    }
    Matrix linear{toDevice.a, toDevice.b, toDevice.c, toDevice.d, 0, 0};
    std::optional<Rect> local;
    for (auto* item : art) {
        Rect b = item->bounds();
        double pad = artOverhang(*item) + 1;  // and a pixel for the anti-aliased edge
        uniteInto(local, Rect{b.x - pad, b.y - pad, b.width + 2 * pad, b.height + 2 * pad});
    }
    if (!local) return std::nullopt;
    Rect device = linear.apply(*local);
    double left = std::floor(device.x), top = std::floor(device.y);
    // Rounding outward keeps partly covered pixels: a box from -3.4 to 5.2 gives left -4 and width
    // 6 - (-4) = 10.
    double w = std::ceil(device.right()) - left, h = std::ceil(device.bottom()) - top;
    // Written as a negated test so that a NaN size is turned down too, before the casts to int.
    if (!(w >= 1 && h >= 1 && w <= MaxSide && h <= MaxSide)) return std::nullopt;

    auto picture = drawnPicture(int(left), int(top), int(w), int(h), linear, [&](cairo_t* cr) {
        for (auto* item : art) paintArt(cr, *item, 1);
    });
    CachedArt kept = trimmed({std::move(picture), left, top});
    // Counted after trimming, at four bytes a pixel, so clear margins do not use up the cap.
    std::size_t bytes = std::size_t(kept.picture->width()) * std::size_t(kept.picture->height()) * 4;
    return entries_.put(key, Entry{definition, std::move(kept)}, bytes).art;
}

}  // namespace tesk
