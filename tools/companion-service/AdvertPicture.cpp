/*
 * Draws a banner into an in-memory RGBA canvas and returns it encoded as PNG bytes. advertPng
 * picks one of four looks from the number and paints from back to front: frame, background,
 * stripes, shape, then text, each later step overwriting the pixels under it. The canvas keeps its
 * pixels until png hands them to stb_image_write, which is compiled into this source with static
 * functions.
 */
#include "AdvertPicture.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace tesk::companion {

namespace {

constexpr int W = 640, H = 113;

struct Colour {
    std::uint8_t r, g, b;
};
const Colour Ink{0x1b, 0x1b, 0x24}, Light{0xf4, 0xf1, 0xe8};
const Colour Backgrounds[] = {{0x2d, 0x6c, 0xdf}, {0xe8, 0x77, 0x2e}, {0x3a, 0xa6, 0x55}, {0x9b, 0x59, 0xb6}};

// 5 x 7 block letters.
const std::map<char, std::vector<const char*>> Glyphs = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
};

class Canvas {
public:
    Canvas() : px_(static_cast<std::size_t>(W) * H * 4) {}
    // Points outside the canvas are dropped, so callers need no clipping of their own. A point
    // replaces what was there, fully opaque, without blending.
    void set(int x, int y, Colour c) {
        if (x < 0 || y < 0 || x >= W || y >= H) return;
        std::uint8_t* p = &px_[(static_cast<std::size_t>(y) * W + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
    }
    void rect(int x0, int y0, int w, int h, Colour c) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) set(x, y, c);
    }
    // Fills the points of the box for which `inside(dx, dy)` holds, dx and dy from the box centre.
    template <class F>
    void shape(int cx, int cy, int r, F inside, Colour c) {
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x)
                if (inside(x - cx, y - cy, r)) set(x, y, c);
    }
    // A character without a glyph draws nothing but still moves x on. A glyph is 5 cells wide and
    // the step is 6, which leaves one empty column: 10 pixels at scale 10.
    void text(const std::string& s, int x, int y, int scale, Colour c) {
        for (char ch : s) {
            auto g = Glyphs.find(ch);
            if (g != Glyphs.end())
                for (int row = 0; row < 7; ++row)
                    for (int col = 0; col < 5; ++col)
                        if (g->second[static_cast<std::size_t>(row)][col] == '#') rect(x + col * scale, y + row * scale, scale, scale, c);
            x += 6 * scale;
        }
    }
    std::string png() const {
        std::string out;
        stbi_write_png_to_func(
            [](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); },
            &out, W, H, 4, px_.data(), W * 4);
        return out;
    }

private:
    std::vector<std::uint8_t> px_;
};

bool circle(int dx, int dy, int r) { return dx * dx + dy * dy <= r * r; }
bool square(int dx, int dy, int r) { return std::abs(dx) <= r * 4 / 5 && std::abs(dy) <= r * 4 / 5; }
// With r 40 the limit r * 4 / 5 is 32: the tip is at dy -32, where only dx 0 fits, and the base at
// dy 32 reaches from dx -32 to 32.
bool triangle(int dx, int dy, int r) { return dy <= r * 4 / 5 && std::abs(dx) * 2 <= dy + r * 4 / 5; }
bool diamond(int dx, int dy, int r) { return std::abs(dx) + std::abs(dy) <= r; }

}  // namespace

std::string advertPng(int number) {
    // Colour, shape and stripe slant repeat every four numbers: 1 and 5 both give 0. The remainder
    // is negative for numbers below 1, so 0 gives -1 and then 3, which stays inside both arrays.
    int k = (number - 1) % 4;
    if (k < 0) k += 4;
    Canvas c;
    c.rect(0, 0, W, H, Ink);
    c.rect(6, 6, W - 12, H - 12, Backgrounds[k]);
    // Diagonal stripes on the right, a pattern of its own besides the colour.
    for (int y = 6; y < H - 6; ++y)
        for (int x = 420; x < W - 6; ++x)
            if ((x + y * (k + 1)) % 28 < 8) c.set(x, y, Light);
    bool (*shapes[])(int, int, int) = {circle, triangle, square, diamond};
    c.shape(62, H / 2, 40, shapes[k], Ink);
    // The same shape again, 7 smaller in r, leaves the dark one showing as an outline.
    c.shape(62, H / 2, 33, shapes[k], Light);
    c.text("AD" + std::to_string(number), 140, (H - 70) / 2, 10, Light);
    return c.png();
}

}  // namespace tesk::companion
