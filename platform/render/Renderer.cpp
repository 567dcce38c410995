#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/render/CairoSurface.h"
#include "platform/render/Painter.h"

namespace tesk {

Renderer::Renderer(int width, int height)
    : frame_(std::max(1, width), std::max(1, height), 0xff000000),
      fit_(Fit::showAll(Stage::Width, Stage::Height, frame_.width(), frame_.height())) {}

void Renderer::draw(const Stage& stage) {
    std::fill(frame_.pixels(), frame_.pixels() + std::size_t(frame_.width()) * std::size_t(frame_.height()),
              0xff000000u);
    auto surface = surfaceOver(frame_);
    CairoPtr cr(cairo_create(surface.get()));
    Matrix m = fit_.toBox();
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(cr.get(), &cm);
    Painter painter(cr.get(), stage);
    painter.drawInside(stage, ColorTransform{});
    cr.reset();
    cairo_surface_flush(surface.get());
}

bool Renderer::writePng(const std::string& path, std::string& error) const {
    auto surface = surfaceOver(frame_);
    cairo_status_t status = cairo_surface_write_to_png(surface.get(), path.c_str());
    if (status == CAIRO_STATUS_SUCCESS) return true;
    error = path + ": " + cairo_status_to_string(status);
    return false;
}

}  // namespace tesk
