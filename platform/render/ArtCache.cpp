#include "platform/render/ArtCache.h"

#include <cmath>

#include "platform/render/CairoSurface.h"
#include "platform/render/Paint.h"

namespace tesk {

std::optional<CachedArt> ArtCache::get(const std::shared_ptr<const ClipDefinition>& definition,
                                       const std::vector<const ArtItem*>& art, const Matrix& toDevice) {
    std::vector<std::size_t> items;
    items.reserve(art.size());
    for (auto* item : art) items.push_back(static_cast<std::size_t>(item - definition->art.data()));
    Key key{definition.get(), std::move(items), toDevice.a, toDevice.b, toDevice.c, toDevice.d};
    if (Entry* found = entries_.find(key)) {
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
    double w = std::ceil(device.right()) - left, h = std::ceil(device.bottom()) - top;
    if (!(w >= 1 && h >= 1 && w <= MaxSide && h <= MaxSide)) return std::nullopt;

    auto picture = drawnPicture(int(left), int(top), int(w), int(h), linear, [&](cairo_t* cr) {
        for (auto* item : art) paintArt(cr, *item, 1);
    });
    std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
    return entries_.put(key, Entry{definition, CachedArt{std::move(picture), left, top}}, bytes).art;
}

}  // namespace tesk
