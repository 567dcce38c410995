#pragma once
// A PNG read back into RGBA bytes, for tests that look at what was drawn or written. The decoder is
// compiled into the one test file that includes this (kept static, so it never meets another copy).
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace tesk::testing {
namespace {

struct PngPicture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    std::array<int, 3> at(int x, int y) const {
        auto* p = &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
        return {p[0], p[1], p[2]};
    }
};

// Empty when the file cannot be read as a PNG.
PngPicture readPng(const std::string& path) {
    PngPicture p;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 4);
    if (!data) return {};
    p.rgba.assign(data, data + std::size_t(p.width) * std::size_t(p.height) * 4);
    stbi_image_free(data);
    return p;
}

}  // namespace
}  // namespace tesk::testing
