#pragma once
// The frame's pixels written straight through pixman, inside the repainted boxes only: copies
// of kept pictures over opaque black. Cairo's path costs more per call. Cairo's image surfaces keep
// nothing of the pixels between calls, so the two may take turns on one frame. Internal to the
// renderer.
#include <pixman.h>

#include <cstdint>
#include <memory>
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

    struct Copy {
        std::shared_ptr<const BitmapData> picture;
        int left, top;  // of its top-left corner, in frame pixels
        double alpha;   // scales its own
    };
    // Each picture in order over opaque black (copied outright when it is opaque and its alpha
    // is 1). What an opaque copy covers is left out of the black and of the copies under it: it
    // would overwrite them anyway.
    void copyInOrder(const std::vector<Copy>& copies);

private:
    void copy(const Copy& c, pixman_region32_t* visible);
    // Opaque black in the boxes but outside `covered`.
    void clearOutside(pixman_region32_t* covered);

    pixman_image_t* image_;
    pixman_region32_t boxes_;
};

}  // namespace tesk
