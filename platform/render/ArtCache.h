#pragma once
// Clip art kept drawn: a clip's art for a frame, drawn once at a given scale and turn, is
// copied to whole device pixels from then on. Internal to the renderer.
#include <memory>
#include <optional>
#include <tuple>

#include "platform/BitmapData.h"
#include "platform/ClipDefinition.h"
#include "platform/render/ByteCappedCache.h"

namespace tesk {

struct CachedArt {
    std::shared_ptr<BitmapData> picture;
    double left, top;  // of the picture, in device pixels from the art's origin
    Rect area() const { return {left, top, double(picture->width()), double(picture->height())}; }
    bool operator==(const CachedArt&) const = default;
};

// The art cut down to the box of its pixels that are not clear (one clear pixel when none is),
// so that copying it spends nothing on the clear margin its drawing left around it.
CachedArt trimmed(CachedArt art);

class ArtCache {
public:
    static constexpr int MaxSide = 2048;  // a full screen of art is kept too
    // A clip that grows or turns frame by frame adds a picture a frame: the oldest go first.
    static constexpr std::size_t MaxBytes = std::size_t(32) << 20;

    // Items of the definition's art drawn through the scale and turn of `toDevice` (its
    // translation left out); nothing when they are too large to keep.
    std::optional<CachedArt> get(const std::shared_ptr<const ClipDefinition>& definition,
                                 const FrameArt& art, const Matrix& toDevice);
    std::size_t bytes() const { return entries_.bytes(); }

private:
    // Which items of which definition, under which scale and turn. Frames that show the same
    // items share one picture.
    // The items are told apart by address, which the definition's check below keeps sound.
    using Key = std::tuple<const ClipDefinition*, FrameArt, double, double, double, double>;
    struct Entry {
        std::weak_ptr<const ClipDefinition> definition;  // addresses of freed definitions are reused
        CachedArt art;
    };
    ByteCappedCache<Key, Entry> entries_{MaxBytes, 4096};
};

}  // namespace tesk
