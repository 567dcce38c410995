#pragma once
// What a subtree draws, as a flat list worked out once: each entry's device matrix, its colour
// transform composed down the tree and the device pixels it can reach. The strips of a frame,
// drawn side by side, each paint only the entries that reach them. Internal to the renderer.
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "platform/DisplayObject.h"
#include "platform/render/ArtCache.h"

namespace tesk {

struct MaskedGroup;

struct DrawEntry {
    enum class Content { Bitmap, Shape, Text, ClipArt, Masked };
    const DisplayObject* node = nullptr;
    Content content = Content::Masked;
    Matrix toDevice;            // the node's own space to the device
    ColorTransform transform;   // alpha included
    std::optional<Rect> reach;  // device pixels it can change; none known: anywhere
    std::optional<CachedArt> kept;  // drawn once already: copied at left, top in device pixels
    std::shared_ptr<const MaskedGroup> masked;   // set for a masked node: drawn as a group
    // A vector shape's items drawn ahead, each into a picture of its own, in the items' order
    // (empty where one shows nothing); when there are none, the shape is painted in place.
    std::vector<std::optional<CachedArt>> itemPictures;
};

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
// colour transform left out.
std::vector<DrawEntry> drawList(const DisplayObject& root, const Matrix& toDevice, const MaskNodes& masks);

// The items of the list's vector shapes to draw ahead into their entries' itemPictures
// (entries with other colour transforms than alpha are left to be painted in place).
struct AheadItem {
    DrawEntry* entry;
    std::size_t index;
};
std::vector<AheadItem> itemsToDrawAhead(std::vector<DrawEntry>& list);
// Draws one of them, clipped to `within` (device pixels). Different items may be drawn at once.
void drawAhead(const AheadItem& item, const Rect& within);

// The device pixels that the first entry covers with an opaque copy, which therefore need no
// clearing; nothing when it is anything else.
std::optional<Rect> opaqueBase(const std::vector<DrawEntry>& list);

}  // namespace tesk
