#pragma once
// Draws the stage into one image the size of the device screen, the stage fitted into it
// ("show all", centred); what lies outside 640 x 960 shows in the bands.
#include <memory>
#include <string>

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"
#include "platform/render/Fit.h"

namespace tesk {

class Renderer {
public:
    Renderer(int width, int height);

    int width() const { return frame_.width(); }
    int height() const { return frame_.height(); }
    const Fit& stageFit() const { return fit_; }

    // Clears to black and draws the stage.
    void draw(const Stage& stage);
    const BitmapData& frame() const { return frame_; }
    // Writes the last drawn frame; false with `error` set when it cannot.
    bool writePng(const std::string& path, std::string& error) const;

private:
    BitmapData frame_;
    Fit fit_;
};

}  // namespace tesk
