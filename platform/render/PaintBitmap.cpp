#include "platform/render/CairoSurface.h"
#include "platform/render/Paint.h"

namespace tesk {

void paintBitmap(cairo_t* cr, const BitmapData& picture, bool smoothing, double alpha) {
    auto surface = surfaceOver(picture);
    if (!surface || alpha <= 0) return;
    cairo_save(cr);
    cairo_set_source_surface(cr, surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    // A plain paint lets pixman take its fast scaling paths; the picture ends at its border.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_NONE);
    if (alpha >= 1) cairo_paint(cr);
    else cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

}  // namespace tesk
