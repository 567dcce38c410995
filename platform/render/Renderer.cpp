#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/render/CairoSurface.h"
#include "platform/render/Painter.h"

namespace tesk {

Renderer::Renderer(int width, int height)
    : frame_(std::max(1, width), std::max(1, height), 0xff000000),
      fit_(Fit::showAll(Stage::Width, Stage::Height, frame_.width(), frame_.height())) {}

namespace {

// Paints the frame black except inside `keep`.
void clearAround(BitmapData& frame, const std::optional<Rect>& keep) {
    int w = frame.width(), h = frame.height();
    int x0 = w, x1 = w, y0 = h, y1 = h;
    if (keep) {
        x0 = std::clamp(int(keep->x), 0, w), x1 = std::clamp(int(keep->right()), x0, w);
        y0 = std::clamp(int(keep->y), 0, h), y1 = std::clamp(int(keep->bottom()), y0, h);
    }
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = frame.pixels() + std::size_t(y) * std::size_t(w);
        if (y >= y0 && y < y1) {
            std::fill(row, row + x0, 0xff000000u);
            std::fill(row + x1, row + w, 0xff000000u);
        } else {
            std::fill(row, row + w, 0xff000000u);
        }
    }
}

}  // namespace

void Renderer::draw(const Stage& stage) {
    auto surface = surfaceOver(frame_);
    CairoPtr cr(cairo_create(surface.get()));
    Matrix m = fit_.toBox();
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(cr.get(), &cm);
    Painter painter(cr.get(), stage);
    clearAround(frame_, painter.opaqueBase(stage, m));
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
