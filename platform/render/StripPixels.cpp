/*
 * Composes pictures onto a horizontal strip of a frame with pixman. The strip's image lies over
 * the frame's own memory, so writes land there directly and rows outside the strip stay untouched.
 * Callers give positions in frame pixels; the methods subtract the strip's top to get its rows.
 */
#include "platform/render/StripPixels.h"

#include <algorithm>
#include <cmath>

namespace tesk {

// The strip borrows the frame's pixels, which must outlive it. Rows are packed without padding:
// width 640 and top 100 start at pixel 64000.
StripPixels::StripPixels(std::uint32_t* frame, int width, int top, int bottom)
    : image_(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, bottom - top, frame + std::ptrdiff_t(top) * width, width * 4)),
      width_(width), top_(top), bottom_(bottom) {}

StripPixels::~StripPixels() { pixman_image_unref(image_); }

void StripPixels::copy(const BitmapData& picture, int left, int top, double alpha) {
    if (alpha <= 0 || picture.width() <= 0 || picture.height() <= 0) return;
    if (top >= bottom_ || top + picture.height() <= top_) return;
    // Read only: pixman's interface has no const pictures.
    pixman_image_t* source = pixman_image_create_bits(PIXMAN_a8r8g8b8, picture.width(), picture.height(),
                                                      const_cast<std::uint32_t*>(picture.pixels()), picture.width() * 4);
    pixman_image_t* mask = nullptr;
    if (alpha < 1) {
        // The mask carries alpha alone, on a 16-bit scale: 0.5 becomes 32768.
        auto level = static_cast<std::uint16_t>(std::lround(alpha * 0xffff));
        pixman_color_t scaled{0, 0, 0, level};
        mask = pixman_image_create_solid_fill(&scaled);
    }
    // Replacing fits opaque pixels at full alpha; otherwise the frame must show through.
    pixman_op_t op = !mask && picture.opaque() ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
    // The row is negative when the picture starts above the strip; pixman cuts the copy to the
    // image.
    pixman_image_composite32(op, source, mask, image_, 0, 0, 0, 0, left, top - top_, picture.width(), picture.height());
    if (mask) pixman_image_unref(mask);
    pixman_image_unref(source);
}

void StripPixels::clearAround(const Rect* keep) {
    int height = bottom_ - top_;
    std::vector<pixman_box32_t> boxes;
    if (!keep) {
        boxes.push_back({0, 0, width_, height});
    } else {
        // Frame pixels to strip rows, cut to the strip.
        int x0 = std::clamp(int(keep->x), 0, width_), x1 = std::clamp(int(keep->right()), x0, width_);
        // In a strip of rows 100 to 200, a kept rectangle from 150 to 250 becomes rows 50 to 100,
        // so the box below it is empty and is dropped before filling.
        int y0 = std::clamp(int(keep->y) - top_, 0, height), y1 = std::clamp(int(keep->bottom()) - top_, y0, height);
        boxes.push_back({0, 0, width_, y0});
        boxes.push_back({0, y0, x0, y1});
        boxes.push_back({x1, y0, width_, y1});
        boxes.push_back({0, y1, width_, height});
    }
    std::erase_if(boxes, [](const pixman_box32_t& b) { return b.x2 <= b.x1 || b.y2 <= b.y1; });
    pixman_color_t black{0, 0, 0, 0xffff};
    if (!boxes.empty()) pixman_image_fill_boxes(PIXMAN_OP_SRC, image_, &black, int(boxes.size()), boxes.data());
}

}  // namespace tesk
