#include "platform/render/LayerCache.h"

#include <cmath>
#include <unordered_set>

#include "platform/Shape.h"
#include "platform/render/CairoSurface.h"
#include "platform/render/Paint.h"
#include "platform/render/Painter.h"
#include "platform/render/Pixels.h"

namespace tesk {

namespace {

// A shape whose only colour transform is alpha: each item into a picture of its own, which
// costs less than painting them all into one and copying that.
std::vector<CachedArt> itemPictures(const DrawEntry& entry, const Rect& frame) {
    std::vector<CachedArt> pictures;
    double alpha = std::min(1.0, entry.transform.alphaMultiplier);
    for (const GraphicsItem& item : static_cast<const Shape*>(entry.node)->graphics.items())
        if (auto drawn = graphicsItemPicture(item, entry.toDevice, alpha, frame)) pictures.push_back(trimmed(std::move(*drawn)));
    return pictures;
}

std::size_t picturesBytes(const std::vector<CachedArt>& pictures) {
    std::size_t bytes = 0;
    for (const CachedArt& p : pictures) bytes += std::size_t(p.picture->width()) * std::size_t(p.picture->height()) * 4;
    return bytes;
}

std::vector<CachedArt> wholePicture(const DrawEntry& entry, const Rect& frame) {
    Rect area = entry.reach ? entry.reach->intersected(frame) : frame;
    double left = std::floor(area.x), top = std::floor(area.y);
    double w = std::ceil(area.right()) - left, h = std::ceil(area.bottom()) - top;
    if (!(w >= 1 && h >= 1)) return {};
    auto picture = drawnPicture(int(left), int(top), int(w), int(h), Matrix{},
                                [&](cairo_t* cr) { Painter(cr).paintEntry(entry); });
    return {trimmed({std::move(picture), left, top})};
}

// Whether `other`, another node's drawing, paints what `entry` does.
bool drawsTheSame(const DrawEntry& other, const DrawEntry& entry) {
    if (other.content != entry.content || !(other.toDevice == entry.toDevice) || other.look.stamp != entry.look.stamp)
        return false;
    DrawEntry asIfOwn = other;
    asIfOwn.node = entry.node;
    return sameDrawing(asIfOwn, entry);
}

}  // namespace

std::vector<CachedArt> LayerCache::get(const DrawEntry& entry, const Rect& frame) {
    if (Layer* found = layers_.find(entry.node)) {
        if (sameDrawing(found->drawn, entry)) return found->pictures;
        layers_.erase(entry.node);
    }
    std::vector<CachedArt> pictures;
    // A node in the place of one that drew the same (a screen built again) takes its pictures. A
    // shape's drawing and a masked group's content are their own nodes'.
    const Layer* same = nullptr;
    if (entry.content != DrawEntry::Content::Shape && !entry.masked)
        same = layers_.findIf([&](const DisplayObject*, const Layer& layer) { return drawsTheSame(layer.drawn, entry); });
    if (same) pictures = same->pictures;
    else if (entry.content == DrawEntry::Content::Shape && onlyScalesAlpha(entry.transform)) pictures = itemPictures(entry, frame);
    else pictures = wholePicture(entry, frame);
    std::size_t bytes = picturesBytes(pictures);
    if (bytes <= MaxBytes / 4) layers_.put(entry.node, Layer{entry, pictures}, bytes);  // a few full screens fit
    return pictures;
}

void LayerCache::keepOnlyThoseIn(const std::vector<DrawEntry>& list) {
    std::unordered_set<const DisplayObject*> shown;
    for (const DrawEntry& entry : list) shown.insert(entry.node);
    layers_.keepOnly([&](const DisplayObject* node) { return shown.count(node) > 0; });
}

}  // namespace tesk
