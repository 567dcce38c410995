#include "platform/render/ArtCache.h"

#include <cmath>
#include <cstdio>

#include "platform/render/CairoSurface.h"
#include "platform/render/Paint.h"

namespace tesk {

std::string ArtCache::keyOf(const std::vector<const ArtItem*>& art, const Matrix& m) {
    std::string key;
    char buf[64];
    auto add = [&](double v) {
        std::snprintf(buf, sizeof buf, "%a,", v);
        key += buf;
    };
    auto addColor = [&](const std::optional<Rgba>& c) {
        if (!c) key += "-,";
        else for (double v : {c->r, c->g, c->b, c->a}) add(v);
    };
    for (double v : {m.a, m.b, m.c, m.d}) add(v);
    for (auto* i : art) {
        key += std::to_string(int(i->kind)) + ":";
        for (double v : {i->box.x, i->box.y, i->box.width, i->box.height, i->radius, i->strokeWidth, i->fontSize}) add(v);
        for (auto& p : i->points) {
            add(p.x);
            add(p.y);
        }
        addColor(i->fill);
        addColor(i->stroke);
        key += std::to_string(i->text.size()) + ":" + i->text + i->align + ";";
    }
    return key;
}

ArtCache& ArtCache::global() {
    static ArtCache cache;
    return cache;
}

const CachedArt* ArtCache::get(const std::vector<const ArtItem*>& art, const Matrix& toDevice) {
    std::string key = keyOf(art, toDevice);
    if (auto it = entries_.find(key); it != entries_.end()) return &it->second;
    Matrix linear{toDevice.a, toDevice.b, toDevice.c, toDevice.d, 0, 0};
    std::optional<Rect> local;
    for (auto* item : art) {
        Rect b = item->bounds();
        double pad = artOverhang(*item) + 1;  // and a pixel for the anti-aliased edge
        uniteInto(local, Rect{b.x - pad, b.y - pad, b.width + 2 * pad, b.height + 2 * pad});
    }
    if (!local) return nullptr;
    Rect device = linear.apply(*local);
    double left = std::floor(device.x), top = std::floor(device.y);
    double w = std::ceil(device.right()) - left, h = std::ceil(device.bottom()) - top;
    if (!(w >= 1 && h >= 1 && w <= MaxSide && h <= MaxSide)) return nullptr;
    if (entries_.size() >= MaxEntries) entries_.clear();  // scales that keep changing must not pile up

    auto picture = std::make_shared<BitmapData>(int(w), int(h));
    auto surface = surfaceOver(*picture);
    CairoPtr cr(cairo_create(surface.get()));
    cairo_matrix_t m{linear.a, linear.b, linear.c, linear.d, -left, -top};
    cairo_set_matrix(cr.get(), &m);
    for (auto* item : art) paintArt(cr.get(), *item, 1);
    cr.reset();
    cairo_surface_flush(surface.get());
    return &(entries_[key] = CachedArt{std::move(picture), left, top});
}

}  // namespace tesk
