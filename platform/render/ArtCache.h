#pragma once
// Clip art kept drawn: a clip's art for a frame, drawn once at a given scale and turn, is
// copied to whole device pixels from then on. Internal to the renderer.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/ClipDefinition.h"

namespace tesk {

struct CachedArt {
    std::shared_ptr<BitmapData> picture;
    double left, top;  // of the picture, in device pixels from the art's origin
};

class ArtCache {
public:
    static constexpr int MaxSide = 1024;
    static constexpr std::size_t MaxEntries = 512;

    static ArtCache& global();
    // The art drawn through the scale and turn of `toDevice` (its translation left out); null
    // when it is too large to keep.
    const CachedArt* get(const std::vector<const ArtItem*>& art, const Matrix& toDevice);

private:
    // What is drawn, written out whole: definitions come and go, their addresses are reused.
    static std::string keyOf(const std::vector<const ArtItem*>& art, const Matrix& toDevice);
    std::map<std::string, CachedArt> entries_;
};

}  // namespace tesk
