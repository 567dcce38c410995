#include "platform/render/ScaledBitmapCache.h"

#include <cmath>

#include "platform/render/CairoSurface.h"
#include "platform/render/Paint.h"

namespace tesk {

std::optional<CachedArt> ScaledBitmapCache::get(const BitmapData& picture, const Matrix& toDevice) {
    // Drawn smaller, a kept picture could show other pixels than one drawn in place where the
    // rounding of the scale tips; drawn larger, at most a row or column moves by one pixel.
    if (toDevice.b != 0 || toDevice.c != 0 || std::abs(toDevice.a) < 1 || std::abs(toDevice.d) < 1 ||
        (toDevice.a == 1 && toDevice.d == 1) || picture.width() <= 0 || picture.height() <= 0)
        return std::nullopt;
    Rect device = copiedArea(toDevice, picture);  // the pixels whose centres fall on the picture
    double left = device.x, top = device.y, w = device.width, h = device.height;
    if (!(w >= 1 && h >= 1) || w * h > double(MaxPicturePixels)) return std::nullopt;

    Key key{picture.stamp(), toDevice.a, toDevice.d, toDevice.tx - left, toDevice.ty - top};
    std::optional<CachedArt>* found = entries_.find(key);
    if (!found) {
        entries_.put(key, std::nullopt, 0);
        return std::nullopt;
    }
    if (*found) return *found;
    auto kept = drawnPicture(int(left), int(top), int(w), int(h), toDevice,
                             [&](cairo_t* cr) { paintBitmap(cr, picture, false, 1); });
    return entries_.put(key, CachedArt{std::move(kept), left, top}, std::size_t(w) * std::size_t(h) * 4);
}

}  // namespace tesk
