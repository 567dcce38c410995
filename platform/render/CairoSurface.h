#pragma once
// Cairo surfaces over our pixel buffers, without copying. Internal to the renderer.
#include <cairo.h>

#include <functional>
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

// The context's user space to the device.
Matrix userToDevice(cairo_t* cr);

// A new transparent picture of width x height device pixels standing at (left, top), which
// `draw` paints on through `toDevice`, as if on the device itself.
std::shared_ptr<BitmapData> drawnPicture(int left, int top, int width, int height, const Matrix& toDevice,
                                         const std::function<void(cairo_t*)>& draw);

}  // namespace tesk
