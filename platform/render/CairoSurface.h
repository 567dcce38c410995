#pragma once
// Cairo surfaces over our pixel buffers, without copying. Internal to the renderer.
#include <cairo.h>

#include <memory>

#include "platform/BitmapData.h"

namespace tesk {

struct CairoSurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceFree>;
using CairoPtr = std::unique_ptr<cairo_t, CairoFree>;

// Null for an empty picture. A surface over a const picture must only be read.
CairoSurfacePtr surfaceOver(BitmapData& picture);
CairoSurfacePtr surfaceOver(const BitmapData& picture);

}  // namespace tesk
