#pragma once
// Rows of the frame written straight through pixman: copies of kept pictures and the clear.
// Cairo's path costs more per call and serialises the drawing threads, while these calls run
// side by side. Cairo's image surfaces keep nothing of the pixels between calls, so the two
// may take turns on one strip. Internal to the renderer.
#include <pixman.h>

#include <cstdint>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/Geometry.h"

namespace tesk {

class StripPixels {
public:
    // Rows top .. bottom - 1 of the frame's pixels.
    StripPixels(std::uint32_t* frame, int width, int top, int bottom);
    ~StripPixels();
    StripPixels(const StripPixels&) = delete;
    StripPixels& operator=(const StripPixels&) = delete;

    // The picture with its top-left corner at (left, top) in frame pixels, over what is there
    // with its alpha scaled by `alpha` (copied outright when it is opaque and alpha is 1).
    void copy(const BitmapData& picture, int left, int top, double alpha);
    // Opaque black everywhere but `keep` (frame pixels).
    void clearAround(const Rect* keep);

private:
    pixman_image_t* image_;
    int width_, top_, bottom_;
};

}  // namespace tesk
