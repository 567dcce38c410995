#pragma once
// Unsmoothed pictures drawn unturned and larger than they are, kept at that scale: a
// background shown frame after frame is scaled once and then copied pixel for pixel. A
// picture is kept only once it has been drawn the same way twice, so pictures that change
// every frame are not scaled twice over. (A smoothed picture blended in one go rounds
// differently from one scaled first, so those are drawn in place every time.) Internal to
// the renderer.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "platform/BitmapData.h"
#include "platform/render/ArtCache.h"

namespace tesk {

class ScaledBitmapCache {
public:
    static constexpr std::size_t MaxPixels = std::size_t(8) << 20;  // 32 MB of pictures
    static constexpr std::size_t MaxEntries = 1024;

    static ScaledBitmapCache& global();
    // The unsmoothed picture drawn through `toDevice` and where it goes, in device pixels;
    // nothing when it is not kept (turned, not enlarged, not yet seen twice, or too large).
    std::optional<CachedArt> get(const BitmapData& picture, const Matrix& toDevice);

private:
    void clear();

    // The picture's stamp, the scale and where the picture falls inside a pixel.
    using Key = std::tuple<std::uint64_t, double, double, double, double>;
    std::map<Key, std::optional<CachedArt>> entries_;  // empty: seen once
    std::size_t pixels_ = 0;
};

}  // namespace tesk
