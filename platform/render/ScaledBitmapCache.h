#pragma once
// Unsmoothed pictures drawn unturned and larger than they are, kept at that scale: a
// background shown frame after frame is scaled once and then copied pixel for pixel. A
// picture is kept only once it has been drawn the same way twice, so pictures that change
// every frame are not scaled twice over. (A smoothed picture blended in one go rounds
// differently from one scaled first, so those are drawn in place every time.) Internal to
// the renderer.
#include <cstdint>
#include <optional>
#include <tuple>

#include "platform/BitmapData.h"
#include "platform/render/ArtCache.h"
#include "platform/render/ByteCappedCache.h"

namespace tesk {

class ScaledBitmapCache {
public:
    static constexpr std::size_t MaxBytes = std::size_t(32) << 20;
    static constexpr std::size_t MaxPicturePixels = std::size_t(4) << 20;  // a large screenful, half the cap
    static constexpr std::size_t MaxEntries = 1024;

    // The unsmoothed picture drawn through `toDevice` and where it goes, in device pixels;
    // nothing when it is not kept (turned, not enlarged, not yet seen twice, or too large).
    std::optional<CachedArt> get(const BitmapData& picture, const Matrix& toDevice);
    std::size_t bytes() const { return entries_.bytes(); }

private:
    // The picture's stamp, the scale and where the picture falls inside a pixel.
    using Key = std::tuple<std::uint64_t, double, double, double, double>;
    ByteCappedCache<Key, std::optional<CachedArt>> entries_{MaxBytes, MaxEntries};  // empty: seen once
};

}  // namespace tesk
