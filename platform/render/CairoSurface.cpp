/*
 * Lets Cairo paint straight into BitmapData pixels and converts between its matrices and ours.
 * drawnPicture builds on surfaceOver: it allocates a picture, wraps it, shifts the device origin,
 * runs the callback and flushes before handing the picture back.
 */
#include "platform/render/CairoSurface.h"

#include <utility>

namespace tesk {

CairoSurfacePtr surfaceOver(const BitmapData& picture) {
    if (picture.width() <= 0 || picture.height() <= 0) return nullptr;
    // Read only: Cairo's interface has no const surfaces.
    auto* data = const_cast<std::uint32_t*>(picture.pixels());
    // Cairo neither copies nor owns these pixels, so the picture must outlive the surface. Rows
    // are packed, four bytes a pixel.
    return CairoSurfacePtr(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(data),
                                                               CAIRO_FORMAT_ARGB32, picture.width(),
                                                               picture.height(), picture.width() * 4));
}

CairoSurfacePtr surfaceOver(BitmapData& picture) {
    picture.pixels();  // to be drawn into: its opacity is worked out again
    // as_const picks the const overload; without it this function would call itself.
    return surfaceOver(std::as_const(picture));
}

Matrix userToDevice(cairo_t* cr) {
    cairo_matrix_t cm;
    cairo_get_matrix(cr, &cm);
    return {cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0};
}

std::shared_ptr<BitmapData> drawnPicture(int left, int top, int width, int height, const Matrix& toDevice,
                                         const std::function<void(cairo_t*)>& draw) {
    // Width and height must be positive, as surfaceOver gives null for an empty picture.
    auto picture = std::make_shared<BitmapData>(width, height);
    auto surface = surfaceOver(*picture);
    // With left at -4 the offset is +4, so device column -4 lands in the picture's column 0.
    cairo_surface_set_device_offset(surface.get(), -left, -top);
    CairoPtr cr(cairo_create(surface.get()));
    cairo_matrix_t m{toDevice.a, toDevice.b, toDevice.c, toDevice.d, toDevice.tx, toDevice.ty};
    cairo_set_matrix(cr.get(), &m);
    draw(cr.get());
    cr.reset();
    cairo_surface_flush(surface.get());
    return picture;
}

}  // namespace tesk
