#pragma once
// Draws the stage into one image the size of the device screen, the stage fitted into it
// ("show all", centred); what lies outside 640 x 960 shows in the bands. Each frame repaints
// only the pixels that changed since the one before; the picture is the same as drawn whole.
#include <string>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"
#include "platform/render/DamageRegion.h"
#include "platform/render/DrawCaches.h"
#include "platform/render/DrawList.h"
#include "platform/render/Fit.h"

namespace tesk {

class Renderer {
public:
    Renderer(int width, int height);

    int width() const { return frame_.width(); }
    int height() const { return frame_.height(); }
    const Fit& stageFit() const { return fit_; }

    // Draws the stage, repainting what changed since the last draw (the first draws it all).
    // Nothing may change the stage meanwhile.
    void draw(const Stage& stage);
    // The next draw repaints the whole frame.
    void repaintAll() { whole_ = true; }
    // What the last draw repainted: no boxes when nothing changed.
    const DamageRegion& repainted() const { return repainted_; }

    const BitmapData& frame() const { return frame_; }
    // Writes the last drawn frame; false with `error` set when it cannot.
    bool writePng(const std::string& path, std::string& error) const;

    const DrawCaches& caches() const { return caches_; }

private:
    void paint(const std::vector<DrawEntry>& list);

    BitmapData frame_;
    Fit fit_;
    DrawCaches caches_;
    std::vector<DrawEntry> last_;  // what the frame shows now
    bool whole_ = true;
    DamageRegion repainted_;
};

}  // namespace tesk
