#include "platform/render/ScaledBitmapCache.h"

#include <cmath>

#include "platform/render/CairoSurface.h"
#include "platform/render/Paint.h"

namespace tesk {

ScaledBitmapCache& ScaledBitmapCache::global() {
    static ScaledBitmapCache cache;
    return cache;
}

void ScaledBitmapCache::clear() {
    entries_.clear();
    pixels_ = 0;
}

std::optional<CachedArt> ScaledBitmapCache::get(const BitmapData& picture, const Matrix& toDevice) {
    // Drawn smaller, a kept picture could show other pixels than one drawn in place where the
    // rounding of the scale tips; drawn larger, at most a row or column moves by one pixel.
    if (toDevice.b != 0 || toDevice.c != 0 || std::abs(toDevice.a) < 1 || std::abs(toDevice.d) < 1 ||
        (toDevice.a == 1 && toDevice.d == 1) || picture.width() <= 0 || picture.height() <= 0)
        return std::nullopt;
    Rect device = copiedArea(toDevice, picture);  // the pixels whose centres fall on the picture
    double left = device.x, top = device.y, w = device.width, h = device.height;
    if (!(w >= 1 && h >= 1) || w * h > double(MaxPixels)) return std::nullopt;

    Key key{picture.stamp(), toDevice.a, toDevice.d, toDevice.tx - left, toDevice.ty - top};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        if (entries_.size() >= MaxEntries) clear();  // pictures that keep changing must not pile up
        entries_.emplace(key, std::nullopt);
        return std::nullopt;
    }
    if (it->second) return it->second;
    if (pixels_ + std::size_t(w * h) > MaxPixels) {
        clear();
        it = entries_.emplace(key, std::nullopt).first;
    }
    auto kept = drawnPicture(int(left), int(top), int(w), int(h), toDevice,
                             [&](cairo_t* cr) { paintBitmap(cr, picture, false, 1); });
    pixels_ += std::size_t(w * h);
    it->second = CachedArt{std::move(kept), left, top};
    return it->second;
}

}  // namespace tesk
