/*
 * Flattens a display tree into a list of entries in device space, each with its matrix, its
 * colour, the area it can reach and the state its look depends on. Builder walks the tree, passing
 * matrix and colour transform downwards; a masked node becomes one entry holding lists of its own
 * for content and mask. Cached pictures are fetched during the walk, so an entry's reach fits what
 * will be copied. sameDrawing then compares entries of two frames to find what need not be
 * repainted.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/Bitmap.h"
#include "platform/MovieClip.h"
#include "platform/Shape.h"
#include "platform/TextNode.h"
#include "platform/render/DrawCaches.h"
#include "platform/render/Paint.h"
#include "platform/render/Pixels.h"

namespace tesk {

namespace {

bool invertible(const Matrix& m) { return m.inverted().has_value(); }

// Gathers the nodes used as masks anywhere in the tree, hidden branches included, so that the walk
// can leave them out as ordinary content.
void collectMasks(const DisplayObject& node, MaskNodes& into) {
    if (node.mask.node) into.insert(node.mask.node.get());
    if (auto* c = dynamic_cast<const Container*>(&node))
        for (auto& child : c->children()) collectMasks(*child, into);
}

// Where the mask node stands in the masked node's space.
Matrix maskPlacement(const DisplayObject& masked, const DisplayObject& mask) {
    // A mask without a parent is taken to stand in the masked node's parent space. With the masked
    // node at x 100 and the mask at x 130, unscaled, the result is a shift of 30.
    if (!mask.parent()) {
        auto inv = masked.localMatrix().inverted();
        return inv ? *inv * mask.localMatrix() : Matrix{};
    }
    // Mask and masked node may sit in different branches, so the way leads down through the mask's
    // full matrix and back through the inverse of the masked node's.
    auto inv = masked.concatenatedMatrix().inverted();
    return inv ? *inv * mask.concatenatedMatrix() : Matrix{};
}

// The walk is recursive: addInside lists what a node holds, addNode applies a child's own settings
// and may pass it to addMasked, which calls addInside and list() again. Entries are appended in
// painting order. The mask set is held by reference and must outlive the builder; the caches may
// be null, and then nothing is kept drawn.
class Builder {
public:
    Builder(const MaskNodes& masks, DrawCaches* caches) : masks_(masks), caches_(caches) {}

    // Starts inside the root: `m` already stands for the root's place, and its own visibility,
    // alpha, colour and mask are not looked at. Mask lists depend on this, because addNode would
    // skip a mask node.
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
        // Alpha is folded into the colour transform: a multiplier of 0.5 on a node with alpha 0.5
        // gives 0.25, before the outer transform is joined on.
        own.alphaMultiplier *= node.alpha;
        ColorTransform transform = own.concat(outer);
        // A zero multiplier hides the node only when nothing else is in the transform; an added
        // offset could still make pixels show.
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
        // A clip's own art goes in ahead of its children, so they paint over it.
        if (auto* clip = dynamic_cast<const MovieClip*>(container)) addArt(out, *clip, m, transform);
        for (auto& child : container->children()) addNode(out, *child, m, transform);
    }

    static DrawEntry entryFor(const DisplayObject& node, DrawEntry::Content content, const Matrix& m,
                              const ColorTransform& transform) {
        DrawEntry entry;
        entry.node = &node;
        entry.content = content;
        entry.toDevice = m;
        entry.transform = transform;
        return entry;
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
            // Going through `m` puts the mask in the same device space as the content. The fresh
            // colour transform keeps the masked node's tint and alpha out of the coverage.
            group->coverage = list(*mask, m * place, ColorTransform{});
        }
        DrawEntry entry = entryFor(node, DrawEntry::Content::Masked, m, transform);
        // The group shows only inside its clip and its bounds.
        if (group->clip) entry.reach = m.apply(*group->clip).grown(1);
        else if (group->groupBounds) entry.reach = m.apply(*group->groupBounds).grown(1);
        // The content gets the full matrix and colour transform, so its entries are in device
        // space like those outside the group.
        addInside(group->content, node, m, transform);
        entry.masked = std::move(group);
        out.push_back(std::move(entry));
    }

    // A bitmap, a shape or a text.
    void addLeaf(std::vector<DrawEntry>& out, const DisplayObject& node, const Matrix& m,
                 const ColorTransform& transform) {
        DrawEntry entry = entryFor(node, DrawEntry::Content::Bitmap, m, transform);
        if (auto* bitmap = dynamic_cast<const Bitmap*>(&node)) {
            if (!bitmap->bitmapData) return;
            // The look fields are what sameDrawing compares, so whatever can change the result
            // without moving the node has to be recorded there.
            entry.look.stamp = bitmap->bitmapData->stamp();
            entry.look.smoothing = bitmap->smoothing;
            // Only unsmoothed bitmaps are asked for from the scaled cache. When it keeps nothing,
            // the reach is worked out from the matrix, with a pixel to spare.
            if (!bitmap->smoothing && caches_) entry.kept = caches_->scaled.get(*bitmap->bitmapData, m);
            entry.reach = entry.kept ? entry.kept->area() : m.apply(*bitmap->contentBounds()).grown(1);
        } else if (auto* shape = dynamic_cast<const Shape*>(&node)) {
            entry.content = DrawEntry::Content::Shape;
            entry.look.stamp = shape->graphics.stamp();
            for (auto& item : shape->graphics.items())
                if (auto r = graphicsItemReach(item, m)) uniteInto(entry.reach, *r);
            // No item reaches any pixels, so there is nothing to list.
            if (!entry.reach) return;
        } else if (auto* text = dynamic_cast<const TextNode*>(&node)) {
            entry.content = DrawEntry::Content::Text;
            // The text's settings are copied into the entry, so a later edit of the node shows up
            // as a difference from the earlier list.
            entry.look.text = text->text;
            entry.look.align = text->align;
            entry.look.box = text->box;
            entry.look.fontSize = text->fontSize;
            entry.look.color = text->color;
            entry.reach = m.apply(text->box).grown(1);  // text is clipped to its box
        } else {
            return;
        }
        out.push_back(std::move(entry));
    }

    void addArt(std::vector<DrawEntry>& out, const MovieClip& clip, const Matrix& m, const ColorTransform& transform) {
        const FrameArt& art = clip.currentArt();
        if (art.empty()) return;
        DrawEntry entry = entryFor(clip, DrawEntry::Content::ClipArt, m, transform);
        if (auto drawn = caches_ ? caches_->art.get(clip.definitionPtr(), art, m) : std::nullopt) {
            // copied to the nearest whole device pixel
            entry.kept = CachedArt{drawn->picture, std::round(m.tx) + drawn->left, std::round(m.ty) + drawn->top};
            entry.reach = entry.kept->area();
        } else {
            std::optional<Rect> local;
            for (const ArtItem* item : art) uniteInto(local, item->bounds().grown(artOverhang(*item) + 1));
            // The art is not empty here, so `local` holds a box.
            entry.reach = m.apply(*local).grown(1);
        }
        entry.look.definition = clip.definitionPtr();
        entry.look.art = art;
        out.push_back(std::move(entry));
    }

    const MaskNodes& masks_;
    DrawCaches* caches_;
};

bool sameDrawings(const std::vector<DrawEntry>& a, const std::vector<DrawEntry>& b) {
    // The four-iterator form also compares lengths, so a list that is merely the start of the
    // other does not match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameDrawing);
}

}  // namespace

// True when both entries would paint the same thing in the same place. Matrices are compared
// exactly, so the slightest move counts as a change. Kept pictures compare by address: one that
// was evicted and drawn again counts as changed even if its pixels are equal.
bool sameDrawing(const DrawEntry& a, const DrawEntry& b) {
    if (a.node != b.node || a.content != b.content || !(a.toDevice == b.toDevice) || !(a.transform == b.transform) ||
        a.reach != b.reach || a.kept != b.kept || !(a.look == b.look))
        return false;
    // Two entries without a group match at this point; one with and one without do not.
    if (!a.masked || !b.masked) return !a.masked && !b.masked;
    const MaskedGroup &x = *a.masked, &y = *b.masked;
    // Groups are compared by content, not by pointer, since each walk builds new ones; nested
    // groups recurse through sameDrawings.
    return x.clip == y.clip && x.byNode == y.byNode && x.groupBounds == y.groupBounds &&
           sameDrawings(x.content, y.content) && sameDrawings(x.coverage, y.coverage);
}

MaskNodes masksUnder(const DisplayObject& root) {
    MaskNodes masks;
    collectMasks(root, masks);
    return masks;
}

// `masks` should come from masksUnder() on a tree that holds all the masks in use, or a mask node
// would also be listed as ordinary content.
std::vector<DrawEntry> drawList(const DisplayObject& root, const Matrix& toDevice, const MaskNodes& masks,
                                DrawCaches* caches) {
    return Builder(masks, caches).list(root, toDevice, ColorTransform{});
}

}  // namespace tesk
