#pragma once
// Paints draw lists onto a Cairo context. Internal to the renderer.
#include <cairo.h>

#include <vector>

#include "platform/render/DrawList.h"

namespace tesk {

class Painter {
public:
    explicit Painter(cairo_t* cr);

    // The entries that reach what the context can change, in order.
    void paint(const std::vector<DrawEntry>& list);
    void paintEntry(const DrawEntry& entry);

private:
    void paintMasked(const DrawEntry& entry);
    void paintContent(const DrawEntry& entry);
    void paintKept(const CachedArt& kept, const ColorTransform& transform);
    template <class Paint>
    void paintLeaf(const Rect& bounds, const ColorTransform& transform, Paint&& paint);

    cairo_t* cr_;
    Rect target_;  // the device pixels the context can change
};

}  // namespace tesk
