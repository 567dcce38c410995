#include "platform/render/CairoSurface.h"

#include <utility>

namespace tesk {

CairoSurfacePtr surfaceOver(const BitmapData& picture) {
    if (picture.width() <= 0 || picture.height() <= 0) return nullptr;
    // Read only: Cairo's interface has no const surfaces.
    auto* data = const_cast<std::uint32_t*>(picture.pixels());
    return CairoSurfacePtr(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(data),
                                                               CAIRO_FORMAT_ARGB32, picture.width(),
                                                               picture.height(), picture.width() * 4));
}

CairoSurfacePtr surfaceOver(BitmapData& picture) {
    picture.pixels();  // to be drawn into: its opacity is worked out again
    return surfaceOver(std::as_const(picture));
}

}  // namespace tesk
