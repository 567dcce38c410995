#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <atomic>
#include <numeric>
#include <thread>
#include <utility>
#include <vector>

#include "platform/render/CairoSurface.h"
#include "platform/render/Painter.h"
#include "platform/render/StripPixels.h"

namespace tesk {

Renderer::Renderer(int width, int height, int threads)
    : frame_(std::max(1, width), std::max(1, height), 0xff000000),
      fit_(Fit::showAll(Stage::Width, Stage::Height, frame_.width(), frame_.height())),
      workers_(std::make_unique<BandWorkers>(std::max(1, threads))) {}

void Renderer::drawStrip(std::uint32_t* pixels, int top, int bottom, const std::vector<DrawEntry>& list,
                         const std::optional<Rect>& keep) {
    int width = frame_.width();
    StripPixels direct(pixels, width, top, bottom);
    direct.clearAround(keep ? &*keep : nullptr);
    CairoSurfacePtr surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels) +
                                                                    std::ptrdiff_t(top) * width * 4,
                                                                CAIRO_FORMAT_ARGB32, width, bottom - top, width * 4));
    cairo_surface_set_device_offset(surface.get(), 0, -top);  // every strip draws in frame coordinates
    CairoPtr cr(cairo_create(surface.get()));
    Painter(cr.get(), &direct).paint(list);
    cr.reset();
    cairo_surface_flush(surface.get());
}

namespace {

// Where the strips meet: each gets about the same share of the drawing, reckoned as the width
// every entry covers on each row (with a little for every row, for the clearing).
std::vector<int> stripEdges(const std::vector<DrawEntry>& list, int width, int height, int strips) {
    std::vector<double> change(std::size_t(height) + 1, 0.0);
    auto cover = [&](double top, double bottom, double across) {
        int from = std::clamp(int(std::floor(top)), 0, height), to = std::clamp(int(std::ceil(bottom)), from, height);
        change[std::size_t(from)] += across;
        change[std::size_t(to)] -= across;
    };
    cover(0, height, width / 8.0);
    for (const DrawEntry& entry : list) {
        if (!entry.reach) {
            cover(0, height, width);
            continue;
        }
        const Rect& r = *entry.reach;
        cover(r.y, r.bottom(), std::clamp(std::min(r.right(), double(width)) - std::max(r.x, 0.0), 0.0, double(width)));
    }
    std::vector<double> upTo(std::size_t(height) + 1, 0.0);  // the cost of the rows above each
    double row = 0;
    for (int y = 0; y < height; ++y) {
        row += change[std::size_t(y)];
        upTo[std::size_t(y) + 1] = upTo[std::size_t(y)] + row;
    }
    std::vector<int> edges{0};
    for (int k = 1; k < strips; ++k) {
        double share = upTo.back() * k / strips;
        int y = int(std::lower_bound(upTo.begin(), upTo.end(), share) - upTo.begin());
        edges.push_back(std::clamp(y, edges.back() + 1, height - (strips - k)));
    }
    edges.push_back(height);
    return edges;
}

}  // namespace

void Renderer::draw(const Stage& stage) {
    auto list = drawList(stage, fit_.toBox(), masksUnder(stage));
    std::optional<Rect> keep = opaqueBase(list);
    int width = frame_.width(), height = frame_.height();
    std::uint32_t* pixels = frame_.pixels();  // the strips write to it

    // Each item of a vector shape (a stroke of the swipe trail, say) is drawn once, side by side
    // with the others, instead of again in every strip it crosses. Strips that show no shape
    // come first; the others wait until every item is drawn.
    auto ahead = itemsToDrawAhead(list);
    int strips = workers_->threads() == 1 ? 1 : std::min(height, workers_->threads() * StripsPerThread);
    std::vector<int> edges = stripEdges(list, width, height, strips);
    auto rows = [&](int strip) { return std::pair{edges[std::size_t(strip)], edges[std::size_t(strip) + 1]}; };
    std::vector<bool> waits(static_cast<std::size_t>(strips));
    for (int strip = 0; strip < strips; ++strip) {
        auto [top, bottom] = rows(strip);
        waits[std::size_t(strip)] = std::any_of(ahead.begin(), ahead.end(), [&](const AheadItem& item) {
            const auto& reach = item.entry->reach;
            return reach && reach->y < bottom && reach->bottom() > top;
        });
    }
    std::vector<int> order(static_cast<std::size_t>(strips), 0);
    std::iota(order.begin(), order.end(), 0);
    std::stable_partition(order.begin(), order.end(), [&](int strip) { return !waits[std::size_t(strip)]; });

    std::atomic<std::size_t> drawn{0};
    Rect whole{0, 0, double(width), double(height)};
    workers_->run(int(ahead.size()) + strips, [&](int job) {
        if (std::size_t(job) < ahead.size()) {
            struct Counted {
                std::atomic<std::size_t>& drawn;
                ~Counted() { ++drawn; }  // even when drawing failed, so that no strip waits forever
            } counted{drawn};
            drawAhead(ahead[std::size_t(job)], whole);
            return;
        }
        int strip = order[std::size_t(job) - ahead.size()];
        // Every item is taken before any strip, so what is waited for is being drawn.
        if (waits[std::size_t(strip)])
            while (drawn < ahead.size()) std::this_thread::yield();
        auto [top, bottom] = rows(strip);
        drawStrip(pixels, top, bottom, list, keep);
    });
}

bool Renderer::writePng(const std::string& path, std::string& error) const {
    auto surface = surfaceOver(frame_);
    cairo_status_t status = cairo_surface_write_to_png(surface.get(), path.c_str());
    if (status == CAIRO_STATUS_SUCCESS) return true;
    error = path + ": " + cairo_status_to_string(status);
    return false;
}

}  // namespace tesk
