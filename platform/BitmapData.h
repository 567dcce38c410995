#pragma once
// A picture in memory: premultiplied ARGB, 32 bits a pixel, rows top to bottom.
#include <cstdint>
#include <memory>
#include <vector>

namespace tesk {

class BitmapData {
public:
    BitmapData(int width, int height, std::uint32_t fill = 0);
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t* pixels() { return pixels_.data(); }
    const std::uint32_t* pixels() const { return pixels_.data(); }
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);

private:
    int width_, height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace tesk
