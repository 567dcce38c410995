/*
 * Turns the stage into a draw list, works out which boxes of the frame differ from the last list,
 * and repaints those from cached pictures. Painting gathers the copies in list order and hands
 * them over together. The new list then becomes the one the next draw compares with.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/render/CairoSurface.h"
#include "platform/render/FramePixels.h"
#include "platform/render/Pixels.h"

namespace tesk {

// A side of zero or less becomes 1. frame_ is declared before fit_ and repainted_, so they can
// read its final size.
Renderer::Renderer(int width, int height)
    : frame_(std::max(1, width), std::max(1, height), 0xff000000),
      fit_(Fit::showAll(Stage::Width, Stage::Height, frame_.width(), frame_.height())),
      repainted_(frame_.width(), frame_.height()) {}

void Renderer::draw(const Stage& stage) {
    auto list = drawList(stage, fit_.toBox(), masksUnder(stage), &caches_);
    repainted_ = whole_ ? DamageRegion::wholeFrame(width(), height())
                        : DamageRegion::between(last_, list, width(), height());
    whole_ = false;
    if (!repainted_.empty()) paint(list);
    // Pruned after painting, which asks for layers of this list, and even when nothing was
    // repainted.
    caches_.layers.keepOnlyThoseIn(list);
    last_ = std::move(list);
}

void Renderer::paint(const std::vector<DrawEntry>& list) {
    FramePixels out(frame_, repainted_.boxes());
    Rect whole{0, 0, double(width()), double(height())};
    std::vector<FramePixels::Copy> copies;
    for (const DrawEntry& entry : list) {
        if (entry.reach && !repainted_.touches(*entry.reach)) continue;
        // A kept picture that needs no more than a fade is copied straight; other entries come as
        // layers from the cache and go down at full alpha.
        if (entry.kept && onlyScalesAlpha(entry.transform))
            copies.push_back({entry.kept->picture, int(entry.kept->left), int(entry.kept->top),
                              std::min(1.0, entry.transform.alphaMultiplier)});
        else
            for (const CachedArt& drawn : caches_.layers.get(entry, whole))
                copies.push_back({drawn.picture, int(drawn.left), int(drawn.top), 1});
    }
    out.copyInOrder(copies);
}

bool Renderer::writePng(const std::string& path, std::string& error) const {
    auto surface = surfaceOver(frame_);
    cairo_status_t status = cairo_surface_write_to_png(surface.get(), path.c_str());
    if (status == CAIRO_STATUS_SUCCESS) return true;
    error = path + ": " + cairo_status_to_string(status);
    return false;
}

}  // namespace tesk
