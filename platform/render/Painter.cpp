#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/Bitmap.h"
#include "platform/MovieClip.h"
#include "platform/Shape.h"
#include "platform/TextNode.h"
#include "platform/render/ArtCache.h"
#include "platform/render/Paint.h"
#include "platform/render/Pixels.h"

namespace tesk {

namespace {

cairo_matrix_t toCairo(const Matrix& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

// Where the mask node stands in the masked node's space.
Matrix maskPlacement(const DisplayObject& masked, const DisplayObject& mask) {
    if (!mask.parent()) {
        auto inv = masked.localMatrix().inverted();
        return inv ? *inv * mask.localMatrix() : Matrix{};
    }
    auto inv = masked.concatenatedMatrix().inverted();
    return inv ? *inv * mask.concatenatedMatrix() : Matrix{};
}

bool invertible(const Matrix& m) { return m.inverted().has_value(); }

void clipTo(cairo_t* cr, const Rect& r) {
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
}

Rect grown(const Rect& r, double by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

}  // namespace

Painter::Painter(cairo_t* cr, const DisplayObject& root) : cr_(cr) { collectMasks(root); }

void Painter::collectMasks(const DisplayObject& node) {
    if (node.mask.node) masks_.insert(node.mask.node.get());
    if (auto* c = dynamic_cast<const Container*>(&node))
        for (auto& child : c->children()) collectMasks(*child);
}

void Painter::drawNode(const DisplayObject& node, const ColorTransform& outer) {
    if (!node.visible || masks_.count(&node)) return;
    ColorTransform own = node.colorTransform;
    own.alphaMultiplier *= node.alpha;
    ColorTransform transform = own.concat(outer);
    if (onlyScalesAlpha(transform) && transform.alphaMultiplier <= 0) return;
    Matrix local = node.localMatrix();
    if (!invertible(local)) return;  // squashed flat: nothing shows
    cairo_save(cr_);
    cairo_matrix_t m = toCairo(local);
    cairo_transform(cr_, &m);
    if (node.mask.any()) drawMasked(node, transform);
    else drawInside(node, transform);
    cairo_restore(cr_);
}

void Painter::drawInside(const DisplayObject& node, const ColorTransform& transform) {
    drawOwnContent(node, transform);
    if (auto* c = dynamic_cast<const Container*>(&node))
        for (auto& child : c->children()) drawNode(*child, transform);
}

void Painter::drawMasked(const DisplayObject& node, const ColorTransform& transform) {
    if (node.mask.rect) clipTo(cr_, *node.mask.rect);
    const DisplayObject* mask = node.mask.node.get();
    if (!mask) {
        drawInside(node, transform);
        return;
    }
    Matrix place = maskPlacement(node, *mask);
    if (!invertible(place)) return;
    if (auto b = node.localBounds()) clipTo(cr_, grown(*b, 1));  // keeps the groups small
    cairo_push_group(cr_);
    drawInside(node, transform);
    cairo_pattern_t* content = cairo_pop_group(cr_);
    cairo_push_group(cr_);
    cairo_save(cr_);
    cairo_matrix_t m = toCairo(place);
    cairo_transform(cr_, &m);
    drawInside(*mask, ColorTransform{});
    cairo_restore(cr_);
    cairo_pattern_t* coverage = cairo_pop_group(cr_);
    cairo_set_source(cr_, content);
    cairo_mask(cr_, coverage);
    cairo_pattern_destroy(coverage);
    cairo_pattern_destroy(content);
}

std::optional<Rect> Painter::opaqueBase(const DisplayObject& root, const Matrix& toDevice) const {
    const DisplayObject* node = &root;
    Matrix m = toDevice;
    while (auto* c = dynamic_cast<const Container*>(node)) {
        auto* clip = dynamic_cast<const MovieClip*>(node);
        if (clip && !clip->currentArt().empty()) return std::nullopt;  // its own art comes first
        const DisplayObject* first = nullptr;
        for (auto& child : c->children())
            if (child->visible && !masks_.count(child.get())) {
                first = child.get();
                break;
            }
        if (!first || first->alpha != 1 || !(first->colorTransform == ColorTransform{}) || first->mask.any())
            return std::nullopt;
        m = m * first->localMatrix();
        node = first;
    }
    auto* bitmap = dynamic_cast<const Bitmap*>(node);
    if (!bitmap || !bitmap->bitmapData || !copiesWhole(m, *bitmap->bitmapData, bitmap->smoothing, 1))
        return std::nullopt;
    return copiedArea(m, *bitmap->bitmapData);
}

// Plain alpha is folded into the paint; any other colour transform paints into a group whose
// pixels are then transformed.
template <class Paint>
void Painter::paintLeaf(const Rect& bounds, const ColorTransform& transform, Paint&& paint) {
    if (onlyScalesAlpha(transform)) {
        paint(std::min(1.0, transform.alphaMultiplier));
        return;
    }
    cairo_save(cr_);
    clipTo(cr_, grown(bounds, 1));
    cairo_push_group(cr_);
    paint(1.0);
    cairo_pattern_t* group = cairo_pop_group(cr_);
    cairo_surface_t* pixels = nullptr;
    if (cairo_pattern_get_surface(group, &pixels) == CAIRO_STATUS_SUCCESS &&
        cairo_surface_get_type(pixels) == CAIRO_SURFACE_TYPE_IMAGE) {
        cairo_surface_flush(pixels);
        PixelRect area{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(pixels)),
                       cairo_image_surface_get_stride(pixels) / 4, cairo_image_surface_get_width(pixels),
                       cairo_image_surface_get_height(pixels)};
        if (area.first) applyColorTransform(area, transform, true);
        cairo_surface_mark_dirty(pixels);
    }
    cairo_set_source(cr_, group);
    cairo_paint(cr_);
    cairo_pattern_destroy(group);
    cairo_restore(cr_);
}

void Painter::drawOwnContent(const DisplayObject& node, const ColorTransform& transform) {
    if (auto* bitmap = dynamic_cast<const Bitmap*>(&node)) {
        if (!bitmap->bitmapData) return;
        paintLeaf(*bitmap->contentBounds(), transform,
                  [&](double a) { paintBitmap(cr_, *bitmap->bitmapData, bitmap->smoothing, a); });
    } else if (auto* shape = dynamic_cast<const Shape*>(&node)) {
        if (auto b = shape->graphics.bounds())
            paintLeaf(*b, transform, [&](double a) { paintGraphics(cr_, shape->graphics, a); });
    } else if (auto* text = dynamic_cast<const TextNode*>(&node)) {
        paintLeaf(text->box, transform,
                  [&](double a) { paintText(cr_, text->text, text->box, text->fontSize, text->color, text->align, a); });
    } else if (auto* clip = dynamic_cast<const MovieClip*>(&node)) {
        auto art = clip->currentArt();
        if (art.empty()) return;
        cairo_matrix_t cm;
        cairo_get_matrix(cr_, &cm);
        if (const CachedArt* kept = ArtCache::global().get(clip->definitionPtr(), art, {cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0})) {
            // Drawn once, then copied to the nearest whole device pixel.
            const BitmapData& picture = *kept->picture;
            cairo_save(cr_);
            cairo_identity_matrix(cr_);
            cairo_translate(cr_, std::round(cm.x0) + kept->left, std::round(cm.y0) + kept->top);
            paintLeaf(Rect{0, 0, double(picture.width()), double(picture.height())}, transform,
                      [&](double a) { paintBitmap(cr_, picture, false, a); });
            cairo_restore(cr_);
            return;
        }
        for (const ArtItem* item : art)
            paintLeaf(grown(item->bounds(), artOverhang(*item)), transform, [&](double a) { paintArt(cr_, *item, a); });
    }
}

}  // namespace tesk

