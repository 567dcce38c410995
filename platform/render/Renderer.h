#pragma once
// Draws the stage into one image the size of the device screen, the stage fitted into it
// ("show all", centred); what lies outside 640 x 960 shows in the bands. The frame is drawn
// as horizontal strips on several threads at once; the picture is the same as drawn whole.
#include <memory>
#include <optional>
#include <string>

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"
#include "platform/render/BandWorkers.h"
#include "platform/render/DrawList.h"
#include "platform/render/Fit.h"

namespace tesk {

class Renderer {
public:
    // `threads` draw the strips side by side; 1 draws the whole frame on the caller.
    Renderer(int width, int height, int threads = defaultDrawThreads());

    int width() const { return frame_.width(); }
    int height() const { return frame_.height(); }
    const Fit& stageFit() const { return fit_; }

    // Clears to black and draws the stage. Nothing may change the stage meanwhile.
    void draw(const Stage& stage);
    const BitmapData& frame() const { return frame_; }
    // Writes the last drawn frame; false with `error` set when it cannot.
    bool writePng(const std::string& path, std::string& error) const;

private:
    void drawStrip(std::uint32_t* pixels, int top, int bottom, const std::vector<DrawEntry>& list,
                   const std::optional<Rect>& keep);

    // More strips than threads: one that finishes early takes another.
    static constexpr int StripsPerThread = 2;

    BitmapData frame_;
    Fit fit_;
    std::unique_ptr<BandWorkers> workers_;
};

}  // namespace tesk
