#pragma once
// A picture in memory: premultiplied ARGB, 32 bits a pixel, rows top to bottom.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/DisplayObject.h"
#include "platform/Geometry.h"

namespace tesk {

class BitmapData {
public:
    BitmapData(int width, int height, std::uint32_t fill = 0);
    BitmapData(const BitmapData& other);
    BitmapData& operator=(const BitmapData& other);
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t* pixels() {
        changed();  // the caller may change them
        return pixels_.data();
    }
    const std::uint32_t* pixels() const { return pixels_.data(); }
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);
    std::shared_ptr<BitmapData> clone() const { return std::make_shared<BitmapData>(*this); }
    // Changes whenever the pixels may have; a copy starts with its original's. Pictures
    // worked out from this one are kept by it.
    std::uint64_t stamp() const { return stamp_; }
    // Whether every pixel is fully opaque (worked out again only after a change). Safe to ask
    // from several drawing threads at once.
    bool opaque() const;

    // Copies the source rectangle with its top-left corner to `dest`, clipped to both pictures
    // (a part cut off the source moves the destination with it). Colour and alpha replace what
    // is there, or with `mergeAlpha` are blended over it. Zero or negative sizes copy nothing.
    void copyPixels(const BitmapData& source, Rect sourceRect, Point dest, bool mergeAlpha = false);
    // In place over the rectangle: c' = c * multiplier + offset on straight colour, clamped to 0..255.
    void colorTransform(Rect rect, const ColorTransform& transform);
    // Draws the node's content and children, through the matrix (the node's own transform,
    // alpha and colour transform are left out), over what is there.
    void draw(const DisplayObject& node, const Matrix& matrix = {});
    // Frees the pixels; the picture is 0 x 0 from then on.
    void dispose();

private:
    int width_, height_;
    std::vector<std::uint32_t> pixels_;
    void changed();

    enum Opacity : signed char { Unknown = -1, Translucent = 0, Opaque = 1 };
    mutable std::atomic<Opacity> opaque_{Unknown};
    std::uint64_t stamp_;
};

}  // namespace tesk
