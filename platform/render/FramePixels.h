#pragma once
// The frame's pixels written straight through pixman, inside the repainted boxes only: copies
// of kept pictures and the clear. Cairo's path costs more per call. Cairo's image surfaces keep
// nothing of the pixels between calls, so the two may take turns on one frame. Internal to the
// renderer.
#include <pixman.h>

#include <cstdint>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/Geometry.h"
#include "platform/render/DamageRegion.h"

namespace tesk {

class FramePixels {
public:
    // Writes reach only the boxes.
    FramePixels(BitmapData& frame, const std::vector<PixelBox>& boxes);
    ~FramePixels();
    FramePixels(const FramePixels&) = delete;
    FramePixels& operator=(const FramePixels&) = delete;

    // The picture with its top-left corner at (left, top) in frame pixels, over what is there
    // with its alpha scaled by `alpha` (copied outright when it is opaque and alpha is 1).
    void copy(const BitmapData& picture, int left, int top, double alpha);
    // Opaque black everywhere but `keep` (frame pixels).
    void clearAround(const Rect* keep);

private:
    pixman_image_t* image_;
    int width_, height_;
};

}  // namespace tesk
