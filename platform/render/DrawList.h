#pragma once
// What a subtree draws, as a flat list worked out once a frame: each entry's device matrix, its
// colour transform composed down the tree, the device pixels it can reach and what it shows.
// Two frames' lists tell which pixels changed between them. Internal to the renderer.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/DisplayObject.h"
#include "platform/render/ArtCache.h"

namespace tesk {

struct MaskedGroup;
struct DrawCaches;

// What an entry shows, beyond where and how: enough to tell it from what it showed before
// without looking at its node, which may be gone by then.
struct DrawnLook {
    std::uint64_t stamp = 0;  // the bitmap's pixels or the shape's drawing
    bool smoothing = false;
    std::shared_ptr<const ClipDefinition> definition;  // clip art: these items of it
    FrameArt art;
    std::string text, align;  // a text
    Rect box;
    double fontSize = 0;
    Rgba color;
    bool operator==(const DrawnLook&) const = default;
};

struct DrawEntry {
    enum class Content { Bitmap, Shape, Text, ClipArt, Masked };
    const DisplayObject* node = nullptr;  // only for painting the frame the list was made for
    Content content = Content::Masked;
    Matrix toDevice;            // the node's own space to the device
    ColorTransform transform;   // alpha included
    std::optional<Rect> reach;  // device pixels it can change; none known: anywhere
    std::optional<CachedArt> kept;  // drawn once already: copied at left, top in device pixels
    std::shared_ptr<const MaskedGroup> masked;   // set for a masked node: drawn as a group
    DrawnLook look;
};

// Whether two entries paint the same pixels (their nodes compared by address only).
bool sameDrawing(const DrawEntry& a, const DrawEntry& b);

// A masked node's content and children, cut by its mask rectangle and by the alpha of its
// mask node's drawing.
struct MaskedGroup {
    std::optional<Rect> clip;  // in the node's space
    std::vector<DrawEntry> content;
    bool byNode = false;
    std::optional<Rect> groupBounds;  // in the node's space: keeps the groups small
    std::vector<DrawEntry> coverage;  // the mask node's drawing
};

// The nodes used as masks anywhere below `root`: they are drawn only as masks.
using MaskNodes = std::unordered_set<const DisplayObject*>;
MaskNodes masksUnder(const DisplayObject& root);

// The content and descendants of `root` in drawing order, `root`'s own transform, alpha and
// colour transform left out. With `caches`, art and scaled pictures are copied from pictures
// kept there (and kept there when new).
std::vector<DrawEntry> drawList(const DisplayObject& root, const Matrix& toDevice, const MaskNodes& masks,
                                DrawCaches* caches = nullptr);

}  // namespace tesk
