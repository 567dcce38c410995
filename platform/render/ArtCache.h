#pragma once
// Clip art kept drawn: a clip's art for a frame, drawn once at a given scale and turn, is
// copied to whole device pixels from then on. Internal to the renderer.
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/ClipDefinition.h"

namespace tesk {

struct CachedArt {
    std::shared_ptr<BitmapData> picture;
    double left, top;  // of the picture, in device pixels from the art's origin
    Rect area() const { return {left, top, double(picture->width()), double(picture->height())}; }
};

class ArtCache {
public:
    static constexpr int MaxSide = 1024;
    static constexpr std::size_t MaxEntries = 512;

    static ArtCache& global();
    // Items of the definition's art drawn through the scale and turn of `toDevice` (its
    // translation left out); nothing when they are too large to keep.
    std::optional<CachedArt> get(const std::shared_ptr<const ClipDefinition>& definition,
                                 const std::vector<const ArtItem*>& art, const Matrix& toDevice);

private:
    // Which items of which definition, under which scale and turn. Frames that show the same
    // items share one picture.
    using Key = std::tuple<const ClipDefinition*, std::vector<std::size_t>, double, double, double, double>;
    struct Entry {
        std::weak_ptr<const ClipDefinition> definition;  // addresses of freed definitions are reused
        CachedArt art;
    };
    std::map<Key, Entry> entries_;
};

}  // namespace tesk
