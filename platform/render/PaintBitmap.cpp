/*
 * Puts a picture on a Cairo context through its current matrix, at a given opacity. When the test
 * for a whole copy holds, the rounded device area becomes the clip and its pixels are replaced,
 * not blended. Save and restore keep that clip, operator and source from the caller.
 */
#include <cmath>

#include "platform/render/CairoSurface.h"
#include "platform/render/Paint.h"

namespace tesk {

Rect copiedArea(const Matrix& toDevice, const BitmapData& picture) {
    // Both edges are rounded and the size is their difference: x 0.4 and width 10.2 end at 10.6,
    // giving x 0 and width 11, so pictures sharing an edge meet without a gap.
    Rect r = toDevice.apply(Rect{0, 0, double(picture.width()), double(picture.height())});
    double x0 = std::round(r.x), y0 = std::round(r.y);
    return {x0, y0, std::round(r.right()) - x0, std::round(r.bottom()) - y0};
}

bool copiesWhole(const Matrix& toDevice, const BitmapData& picture, bool smoothing, double alpha) {
    return !smoothing && alpha >= 1 && toDevice.b == 0 && toDevice.c == 0 && picture.opaque();
}

void paintBitmap(cairo_t* cr, const BitmapData& picture, bool smoothing, double alpha) {
    auto surface = surfaceOver(picture);
    if (!surface || alpha <= 0) return;
    cairo_matrix_t cm;
    cairo_get_matrix(cr, &cm);
    Matrix toDevice{cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0};
    cairo_save(cr);
    if (copiesWhole(toDevice, picture, smoothing, alpha)) {
        // Nothing shows through: a plain copy into whole pixels, much cheaper than blending.
        Rect area = copiedArea(toDevice, picture);
        // The area is in device pixels, so the clip is set without the matrix, which must be back
        // before the source is placed.
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, area.x, area.y, area.width, area.height);
        cairo_clip(cr);
        cairo_set_matrix(cr, &cm);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    }
    cairo_set_source_surface(cr, surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    // A plain paint lets pixman take its fast scaling paths; the picture ends at its border.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_NONE);
    if (alpha >= 1) cairo_paint(cr);
    else cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

}  // namespace tesk
