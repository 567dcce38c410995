#pragma once
// Entries that are not copies of kept pictures, each drawn on its own into pictures of the
// device pixels it reaches, which are then copied onto the frame like kept ones: a vector shape
// one picture per item, anything else one picture. Drawn whole, an entry's pixels never depend
// on which part of the frame is being repainted; and one that still draws the same is copied
// again from the pictures it was last drawn into. Internal to the renderer.
#include <vector>

#include "platform/render/ArtCache.h"
#include "platform/render/ByteCappedCache.h"
#include "platform/render/DrawList.h"

namespace tesk {

class LayerCache {
public:
    static constexpr std::size_t MaxBytes = std::size_t(32) << 20;

    // The entry's drawing inside `frame` (device pixels), at whole device pixels, to be copied
    // in order; none when it shows nothing there.
    std::vector<CachedArt> get(const DrawEntry& entry, const Rect& frame);
    // Lets go of the layers of nodes the frame no longer shows, and what they hold.
    void keepOnlyThoseIn(const std::vector<DrawEntry>& list);
    std::size_t bytes() const { return layers_.bytes(); }

private:
    struct Layer {
        DrawEntry drawn;  // what it was drawn from
        std::vector<CachedArt> pictures;
    };
    ByteCappedCache<const DisplayObject*, Layer> layers_{MaxBytes, 4096};
};

}  // namespace tesk
