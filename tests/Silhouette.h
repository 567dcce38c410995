#pragma once
// Clips drawn alone, to tell shapes apart as a player sees them, and line-ups kept for a look.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"
#include "platform/render/Renderer.h"

namespace tesk::testing {

// A clip drawn alone, centred in 240 x 240: the pixels it covers and their colours.
struct Silhouette {
    BitmapData picture{240, 240};
    int count = 0;
    explicit Silhouette(const DisplayObject& clip) {
        picture.draw(clip, Matrix::translation(120, 120));
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 240; ++x) count += covers(x, y);
    }
    bool covers(int x, int y) const { return (picture.getPixel32(x, y) >> 24) > 32; }
    // Of the pixels either covers, the share where only one does or their colours differ plainly.
    double difference(const Silhouette& o) const {
        int differ = 0, either = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 240; ++x) {
                bool a = covers(x, y), b = o.covers(x, y);
                if (!a && !b) continue;
                ++either;
                std::uint32_t p = picture.getPixel32(x, y), q = o.picture.getPixel32(x, y);
                bool colour = false;
                for (int shift : {0, 8, 16}) colour |= std::abs(int((p >> shift) & 255) - int((q >> shift) & 255)) > 64;
                differ += a != b || colour;
            }
        return either ? double(differ) / either : 0;
    }
};

// Each shape draws something, and no two look alike.
inline void expectApart(const std::vector<std::pair<std::string, Silhouette>>& shapes) {
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        EXPECT_GT(shapes[i].second.count, 400) << shapes[i].first << " draws next to nothing";
        for (std::size_t j = i + 1; j < shapes.size(); ++j)
            EXPECT_GT(shapes[i].second.difference(shapes[j].second), 0.4)
                << shapes[i].first << " and " << shapes[j].first << " look alike";
    }
}

// With the variable `env` set to a folder, the stage drawn at 720 x 1280 is kept there as `name`.png.
inline void keepShot(const Stage& stage, const char* env, const std::string& name) {
    const char* out = std::getenv(env);
    if (!out) return;
    Renderer r(720, 1280);
    r.draw(stage);
    std::string error;
    EXPECT_TRUE(r.writePng(std::string(out) + "/" + name + ".png", error)) << error;
}

}  // namespace tesk::testing
