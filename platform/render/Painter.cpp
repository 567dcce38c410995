/*
 * Walks a draw list in order and paints the entries that may touch the context's clip. An entry's
 * device matrix replaces the current one; then the entry goes either to the masked path, which
 * calls back into the list walk, or to the content path, which picks the kept picture or the
 * painter for its kind of node. Leaves share one helper that applies the colour transform. Saves
 * and restores keep one entry's matrix, clip and source from leaking into the next.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/Bitmap.h"
#include "platform/Shape.h"
#include "platform/TextNode.h"
#include "platform/render/Paint.h"
#include "platform/render/Pixels.h"

namespace tesk {

namespace {

cairo_matrix_t toCairo(const Matrix& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

void clipTo(cairo_t* cr, const Rect& r) {
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
}

}  // namespace

// The clip is read under the identity matrix so that its extents come out in device pixels, like
// the reaches they are tested against. It is measured once, so a clip set later does not narrow
// the test.
Painter::Painter(cairo_t* cr) : cr_(cr) {
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr_, &x1, &y1, &x2, &y2);
    cairo_restore(cr_);
    target_ = {x1, y1, x2 - x1, y2 - y1};
}

// An entry without a reach cannot be ruled out, so it is painted.
void Painter::paint(const std::vector<DrawEntry>& list) {
    for (const DrawEntry& entry : list)
        if (!entry.reach || entry.reach->intersects(target_)) paintEntry(entry);
}

void Painter::paintEntry(const DrawEntry& entry) {
    cairo_save(cr_);
    cairo_matrix_t m = toCairo(entry.toDevice);
    cairo_set_matrix(cr_, &m);
    if (entry.masked) paintMasked(entry);
    else paintContent(entry);
    cairo_restore(cr_);
}

void Painter::paintMasked(const DrawEntry& entry) {
    const MaskedGroup& group = *entry.masked;
    if (group.clip) clipTo(cr_, *group.clip);
    // Content and coverage are painted into groups of their own, then the content is laid down
    // through the coverage's alpha. Clipping before the push keeps both groups small.
    if (group.byNode) {
        if (group.groupBounds) clipTo(cr_, *group.groupBounds);
        cairo_push_group(cr_);
        paint(group.content);
        cairo_pattern_t* content = cairo_pop_group(cr_);
        cairo_push_group(cr_);
        paint(group.coverage);
        cairo_pattern_t* coverage = cairo_pop_group(cr_);
        cairo_set_source(cr_, content);
        cairo_mask(cr_, coverage);
        // The context holds its own reference to the source, so both patterns can be released
        // after the mask.
        cairo_pattern_destroy(coverage);
        cairo_pattern_destroy(content);
    } else {
        paint(group.content);
    }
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
    // Clipping before the push bounds the group; the extra unit leaves room for edges that spill
    // past the bounds.
    clipTo(cr_, bounds.grown(1));
    cairo_push_group(cr_);
    paint(1.0);
    cairo_pattern_t* group = cairo_pop_group(cr_);
    cairo_surface_t* pixels = nullptr;
    if (cairo_pattern_get_surface(group, &pixels) == CAIRO_STATUS_SUCCESS &&
        cairo_surface_get_type(pixels) == CAIRO_SURFACE_TYPE_IMAGE) {
        // Cairo has to finish pending drawing before the pixels are touched directly, and be told
        // afterwards that they changed.
        cairo_surface_flush(pixels);
        PixelRect area{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(pixels)),
                       cairo_image_surface_get_stride(pixels) / 4, cairo_image_surface_get_width(pixels),
                       cairo_image_surface_get_height(pixels)};
        // Skipping transparent pixels keeps an alpha offset from filling the parts of the group
        // where nothing was painted.
        if (area.first) applyColorTransform(area, transform, true);
        cairo_surface_mark_dirty(pixels);
    }
    cairo_set_source(cr_, group);
    cairo_paint(cr_);
    cairo_pattern_destroy(group);
    cairo_restore(cr_);
}

void Painter::paintKept(const CachedArt& kept, const ColorTransform& transform) {
    const BitmapData& picture = *kept.picture;
    cairo_save(cr_);
    // A kept picture is already at device scale, so the entry's matrix is dropped and the picture
    // is just moved into place.
    cairo_identity_matrix(cr_);
    cairo_translate(cr_, kept.left, kept.top);
    paintLeaf(Rect{0, 0, double(picture.width()), double(picture.height())}, transform,
              [&](double a) { paintBitmap(cr_, picture, false, a); });
    cairo_restore(cr_);
}

void Painter::paintContent(const DrawEntry& entry) {
    const ColorTransform& transform = entry.transform;
    if (entry.kept) {
        paintKept(*entry.kept, transform);
        return;
    }
    switch (entry.content) {
    case DrawEntry::Content::Bitmap: {
        auto& bitmap = static_cast<const Bitmap&>(*entry.node);
        paintLeaf(*bitmap.contentBounds(), transform,
                  [&](double a) { paintBitmap(cr_, *bitmap.bitmapData, bitmap.smoothing, a); });
        break;
    }
    case DrawEntry::Content::Shape: {
        auto& shape = static_cast<const Shape&>(*entry.node);
        if (auto b = shape.graphics.bounds())
            paintLeaf(*b, transform, [&](double a) { paintGraphics(cr_, shape.graphics, a); });
        break;
    }
    case DrawEntry::Content::Text: {
        auto& text = static_cast<const TextNode&>(*entry.node);
        paintLeaf(text.box, transform,
                  [&](double a) { paintText(cr_, text.text, text.box, text.fontSize, text.color, text.align, a); });
        break;
    }
    case DrawEntry::Content::ClipArt:
        // Items take the transform one by one: at alpha 0.5, two opaque items that overlap cover
        // 75% there, not 50%.
        for (const ArtItem* item : entry.look.art)
            paintLeaf(item->bounds().grown(artOverhang(*item)), transform, [&](double a) { paintArt(cr_, *item, a); });
        break;
    case DrawEntry::Content::Masked: break;  // painted as a group
    }
}

}  // namespace tesk
