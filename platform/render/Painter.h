#pragma once
// Paints draw lists onto a Cairo context. Painters on contexts of their own may paint one list
// at once. Internal to the renderer.
#include <cairo.h>

#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/StripPixels.h"

namespace tesk {

class Painter {
public:
    // With `direct`, kept pictures are copied straight onto the context's pixels.
    explicit Painter(cairo_t* cr, StripPixels* direct = nullptr);

    // The entries that reach what the context can change, in order.
    void paint(const std::vector<DrawEntry>& list);

private:
    void paintEntry(const DrawEntry& entry);
    void paintMasked(const DrawEntry& entry);
    void paintContent(const DrawEntry& entry);
    void paintKept(const CachedArt& kept, const ColorTransform& transform);
    template <class Paint>
    void paintLeaf(const Rect& bounds, const ColorTransform& transform, Paint&& paint);

    cairo_t* cr_;
    StripPixels* direct_;
    Rect target_;  // the device pixels the context can change
};

}  // namespace tesk
