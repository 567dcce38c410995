#pragma once
// Paints display subtrees onto a Cairo context: transforms, visibility, alpha and colour
// transforms composed down the tree, masks. Internal to the renderer.
#include <cairo.h>

#include <optional>
#include <unordered_set>

#include "platform/DisplayObject.h"

namespace tesk {

class Painter {
public:
    // Mask nodes used anywhere below `root` are drawn only as masks.
    Painter(cairo_t* cr, const DisplayObject& root);

    // The node with its own transform, alpha and colour transform, inside the outer transform.
    void drawNode(const DisplayObject& node, const ColorTransform& outer);
    // The node's own content and its children, without its own transform.
    void drawInside(const DisplayObject& node, const ColorTransform& transform);
    // The device pixels that the first thing drawn inside `root` covers with an opaque copy,
    // which therefore need no clearing; nothing when it is anything else.
    std::optional<Rect> opaqueBase(const DisplayObject& root, const Matrix& toDevice) const;

private:
    void collectMasks(const DisplayObject& node);
    void drawMasked(const DisplayObject& node, const ColorTransform& transform);
    void drawOwnContent(const DisplayObject& node, const ColorTransform& transform);
    template <class Paint>
    void paintLeaf(const Rect& bounds, const ColorTransform& transform, Paint&& paint);

    cairo_t* cr_;
    std::unordered_set<const DisplayObject*> masks_;
};

}  // namespace tesk
