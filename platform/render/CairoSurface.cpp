#include "platform/render/CairoSurface.h"

namespace tesk {

CairoSurfacePtr surfaceOver(BitmapData& picture) {
    if (picture.width() <= 0 || picture.height() <= 0) return nullptr;
    return CairoSurfacePtr(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.pixels()),
                                                               CAIRO_FORMAT_ARGB32, picture.width(),
                                                               picture.height(), picture.width() * 4));
}

CairoSurfacePtr surfaceOver(const BitmapData& picture) { return surfaceOver(const_cast<BitmapData&>(picture)); }

}  // namespace tesk
