/*
 * Draws a stack of pictures over opaque black, touching just the pixels inside a fixed set of
 * boxes. The constructor wraps the frame's memory and makes the boxes a region, which is the
 * image's clip between calls. copyInOrder works out from the top down what stays visible of each
 * picture, blackens what no opaque picture covers, then composites from the bottom up with the
 * clip narrowed to each visible part.
 */
#include "platform/render/FramePixels.h"

#include <algorithm>
#include <cmath>

namespace tesk {

// The image borrows the frame's memory, rows packed at four bytes a pixel, so the frame must
// outlive this object.
FramePixels::FramePixels(BitmapData& frame, const std::vector<PixelBox>& boxes)
    : image_(pixman_image_create_bits(PIXMAN_a8r8g8b8, frame.width(), frame.height(), frame.pixels(), frame.width() * 4)) {
    std::vector<pixman_box32_t> clip;
    for (const PixelBox& b : boxes) clip.push_back({b.x0, b.y0, b.x1, b.y1});
    pixman_region32_init_rects(&boxes_, clip.data(), int(clip.size()));
    pixman_image_set_clip_region32(image_, &boxes_);
}

FramePixels::~FramePixels() {
    pixman_region32_fini(&boxes_);
    pixman_image_unref(image_);
}

void FramePixels::copyInOrder(const std::vector<Copy>& copies) {
    // From the top down: what each copy still shows, inside the boxes and outside the opaque
    // copies above it.
    std::vector<pixman_region32_t> visible(copies.size());
    pixman_region32_t covered;
    pixman_region32_init(&covered);
    for (std::size_t i = copies.size(); i-- > 0;) {
        const Copy& c = copies[i];
        // A negative size turned unsigned would be huge; held at 0 it gives an empty region.
        pixman_region32_init_rect(&visible[i], c.left, c.top, unsigned(std::max(0, c.picture->width())),
                                  unsigned(std::max(0, c.picture->height())));
        pixman_region32_intersect(&visible[i], &visible[i], &boxes_);
        pixman_region32_subtract(&visible[i], &visible[i], &covered);
        // With two opaque copies of the whole frame, the lower one is left with an empty region
        // and copy() returns early for it.
        if (c.alpha >= 1 && c.picture->opaque()) pixman_region32_union(&covered, &covered, &visible[i]);
    }
    // Needs the clip to be all the boxes still, and must precede the copies: translucent ones
    // blend with this black.
    clearOutside(&covered);
    pixman_region32_fini(&covered);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        copy(copies[i], &visible[i]);
        pixman_region32_fini(&visible[i]);
    }
    // copy() leaves the clip narrowed to one picture, which would cut short the next call's black.
    pixman_image_set_clip_region32(image_, &boxes_);
}

void FramePixels::copy(const Copy& c, pixman_region32_t* visible) {
    const BitmapData& picture = *c.picture;
    int left = c.left, top = c.top;
    double alpha = c.alpha;
    if (alpha <= 0 || picture.width() <= 0 || picture.height() <= 0 || !pixman_region32_not_empty(visible)) return;
    pixman_image_set_clip_region32(image_, visible);
    // Read only: pixman's interface has no const pictures.
    pixman_image_t* source = pixman_image_create_bits(PIXMAN_a8r8g8b8, picture.width(), picture.height(),
                                                      const_cast<std::uint32_t*>(picture.pixels()), picture.width() * 4);
    pixman_image_t* mask = nullptr;
    if (alpha < 1) {
        auto level = static_cast<std::uint16_t>(std::lround(alpha * 0xffff));
        pixman_color_t scaled{0, 0, 0, level};
        mask = pixman_image_create_solid_fill(&scaled);
    }
    // SRC replaces the pixels below without reading them, so it fits only an opaque picture at
    // full alpha; a mask or translucent pixels need OVER to blend.
    pixman_op_t op = !mask && picture.opaque() ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
    pixman_image_composite32(op, source, mask, image_, 0, 0, 0, 0, left, top, picture.width(), picture.height());
    if (mask) pixman_image_unref(mask);
    pixman_image_unref(source);
}

void FramePixels::clearOutside(pixman_region32_t* covered) {
    pixman_region32_t bare;
    pixman_region32_init(&bare);
    pixman_region32_subtract(&bare, &boxes_, covered);
    int count = 0;
    pixman_box32_t* boxes = pixman_region32_rectangles(&bare, &count);
    pixman_color_t black{0, 0, 0, 0xffff};
    if (count > 0) pixman_image_fill_boxes(PIXMAN_OP_SRC, image_, &black, count, boxes);
    pixman_region32_fini(&bare);
}

}  // namespace tesk
