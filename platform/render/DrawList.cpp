#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/Bitmap.h"
#include "platform/MovieClip.h"
#include "platform/Shape.h"
#include "platform/TextNode.h"
#include "platform/render/Paint.h"
#include "platform/render/Pixels.h"
#include "platform/render/ScaledBitmapCache.h"

namespace tesk {

namespace {

bool invertible(const Matrix& m) { return m.inverted().has_value(); }

void collectMasks(const DisplayObject& node, MaskNodes& into) {
    if (node.mask.node) into.insert(node.mask.node.get());
    if (auto* c = dynamic_cast<const Container*>(&node))
        for (auto& child : c->children()) collectMasks(*child, into);
}

// Where the mask node stands in the masked node's space.
Matrix maskPlacement(const DisplayObject& masked, const DisplayObject& mask) {
    if (!mask.parent()) {
        auto inv = masked.localMatrix().inverted();
        return inv ? *inv * mask.localMatrix() : Matrix{};
    }
    auto inv = masked.concatenatedMatrix().inverted();
    return inv ? *inv * mask.concatenatedMatrix() : Matrix{};
}

class Builder {
public:
    explicit Builder(const MaskNodes& masks) : masks_(masks) {}

    std::vector<DrawEntry> list(const DisplayObject& root, const Matrix& m, const ColorTransform& transform) {
        std::vector<DrawEntry> out;
        addInside(out, root, m, transform);
        return out;
    }

private:
    void addNode(std::vector<DrawEntry>& out, const DisplayObject& node, const Matrix& outerMatrix,
                 const ColorTransform& outer) {
        if (!node.visible || masks_.count(&node)) return;
        ColorTransform own = node.colorTransform;
        own.alphaMultiplier *= node.alpha;
        ColorTransform transform = own.concat(outer);
        if (onlyScalesAlpha(transform) && transform.alphaMultiplier <= 0) return;
        Matrix local = node.localMatrix();
        if (!invertible(local)) return;  // squashed flat: nothing shows
        Matrix m = outerMatrix * local;
        if (node.mask.any()) addMasked(out, node, m, transform);
        else addInside(out, node, m, transform);
    }

    void addInside(std::vector<DrawEntry>& out, const DisplayObject& node, const Matrix& m,
                   const ColorTransform& transform) {
        auto* container = dynamic_cast<const Container*>(&node);
        if (!container) {
            addLeaf(out, node, m, transform);
            return;
        }
        if (auto* clip = dynamic_cast<const MovieClip*>(container)) addArt(out, *clip, m, transform);
        for (auto& child : container->children()) addNode(out, *child, m, transform);
    }

    void addMasked(std::vector<DrawEntry>& out, const DisplayObject& node, const Matrix& m,
                   const ColorTransform& transform) {
        auto group = std::make_shared<MaskedGroup>();
        group->clip = node.mask.rect;
        if (const DisplayObject* mask = node.mask.node.get()) {
            Matrix place = maskPlacement(node, *mask);
            if (!invertible(place)) return;  // a mask squashed flat shows nothing
            group->byNode = true;
            if (auto b = node.localBounds()) group->groupBounds = b->grown(1);
            group->coverage = list(*mask, m * place, ColorTransform{});
        }
        std::optional<Rect> reach;  // the group shows only inside its clip and its bounds
        if (group->clip) reach = m.apply(*group->clip).grown(1);
        else if (group->groupBounds) reach = m.apply(*group->groupBounds).grown(1);
        addInside(group->content, node, m, transform);
        out.push_back(DrawEntry{&node, DrawEntry::Content::Masked, m, transform, reach, std::nullopt, std::move(group), {}});
    }

    // A bitmap, a shape or a text.
    void addLeaf(std::vector<DrawEntry>& out, const DisplayObject& node, const Matrix& m,
                 const ColorTransform& transform) {
        DrawEntry entry{&node, DrawEntry::Content::Bitmap, m, transform, std::nullopt, std::nullopt, nullptr, {}};
        if (auto* bitmap = dynamic_cast<const Bitmap*>(&node)) {
            if (!bitmap->bitmapData) return;
            if (!bitmap->smoothing) entry.kept = ScaledBitmapCache::global().get(*bitmap->bitmapData, m);
            entry.reach = entry.kept ? entry.kept->area() : m.apply(*bitmap->contentBounds()).grown(1);
        } else if (auto* shape = dynamic_cast<const Shape*>(&node)) {
            entry.content = DrawEntry::Content::Shape;
            for (auto& item : shape->graphics.items())
                if (auto r = graphicsItemReach(item, m)) uniteInto(entry.reach, *r);
            if (!entry.reach) return;
        } else if (auto* text = dynamic_cast<const TextNode*>(&node)) {
            entry.content = DrawEntry::Content::Text;
            entry.reach = m.apply(text->box).grown(1);  // text is clipped to its box
        } else {
            return;
        }
        out.push_back(std::move(entry));
    }

    void addArt(std::vector<DrawEntry>& out, const MovieClip& clip, const Matrix& m, const ColorTransform& transform) {
        auto art = clip.currentArt();
        if (art.empty()) return;
        DrawEntry entry{&clip, DrawEntry::Content::ClipArt, m, transform, std::nullopt, std::nullopt, nullptr, {}};
        if (auto drawn = ArtCache::global().get(clip.definitionPtr(), art, m)) {
            // copied to the nearest whole device pixel
            entry.kept = CachedArt{drawn->picture, std::round(m.tx) + drawn->left, std::round(m.ty) + drawn->top};
            entry.reach = entry.kept->area();
        } else {
            std::optional<Rect> local;
            for (const ArtItem* item : art) uniteInto(local, item->bounds().grown(artOverhang(*item) + 1));
            entry.reach = m.apply(*local).grown(1);
        }
        out.push_back(std::move(entry));
    }

    const MaskNodes& masks_;
};

}  // namespace

MaskNodes masksUnder(const DisplayObject& root) {
    MaskNodes masks;
    collectMasks(root, masks);
    return masks;
}

std::vector<DrawEntry> drawList(const DisplayObject& root, const Matrix& toDevice, const MaskNodes& masks) {
    return Builder(masks).list(root, toDevice, ColorTransform{});
}

std::vector<AheadItem> itemsToDrawAhead(std::vector<DrawEntry>& list) {
    std::vector<std::pair<double, AheadItem>> sized;
    for (DrawEntry& entry : list) {
        // Other colour transforms apply to the shape as a whole.
        if (entry.content != DrawEntry::Content::Shape || !onlyScalesAlpha(entry.transform)) continue;
        auto* shape = static_cast<const Shape*>(entry.node);
        auto& items = shape->graphics.items();
        entry.itemPictures.assign(items.size(), std::nullopt);
        for (std::size_t i = 0; i < items.size(); ++i)
            if (auto reach = graphicsItemReach(items[i], entry.toDevice))
                sized.push_back({reach->width * reach->height, AheadItem{&entry, i}});
    }
    // The largest first, so that the threads finish them at about the same time.
    std::stable_sort(sized.begin(), sized.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<AheadItem> items;
    for (auto& [size, item] : sized) items.push_back(item);
    return items;
}

void drawAhead(const AheadItem& item, const Rect& within) {
    DrawEntry& entry = *item.entry;
    const GraphicsItem& drawn = static_cast<const Shape*>(entry.node)->graphics.items()[item.index];
    entry.itemPictures[item.index] =
        graphicsItemPicture(drawn, entry.toDevice, std::min(1.0, entry.transform.alphaMultiplier), within);
}

std::optional<Rect> opaqueBase(const std::vector<DrawEntry>& list) {
    if (list.empty()) return std::nullopt;
    const DrawEntry& first = list.front();
    if (first.masked || !(first.transform == ColorTransform{})) return std::nullopt;
    if (first.kept) return first.kept->picture->opaque() ? std::optional(first.kept->area()) : std::nullopt;
    if (first.content != DrawEntry::Content::Bitmap) return std::nullopt;
    auto* bitmap = static_cast<const Bitmap*>(first.node);
    if (!copiesWhole(first.toDevice, *bitmap->bitmapData, bitmap->smoothing, 1)) return std::nullopt;
    return copiedArea(first.toDevice, *bitmap->bitmapData);
}

}  // namespace tesk
