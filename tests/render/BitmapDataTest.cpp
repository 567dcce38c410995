// Pixel copies, in-place colour transforms and library bitmaps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/render/BitmapLibrary.h"

namespace tesk {
namespace {

// Checks pixel-level work on pictures: block copies, colour transforms inside a rectangle,
// disposal, and the library that builds pictures from JSON. The copy tests encode each source
// pixel's position in its colour and turn the result into text, so a misplaced pixel shows where
// it came from. Expected colours are written out as ARGB with colour premultiplied by alpha.
// Library tests use a library of their own, except the one that goes through the global library.
constexpr std::uint32_t Red = 0xffff0000, Blue = 0xff0000ff, Clear = 0;

// A source picture whose every pixel tells where it came from: 0xff00XXYY.
BitmapData numbered(int w, int h) {
    // Column goes in bits 8 to 15 and row in bits 0 to 7, so (2, 1) becomes 0xff000201.
    // Coordinates must stay below 256 or they spill into the neighbouring field. Full alpha keeps
    // pixel (0, 0) distinct from Clear.
    BitmapData b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel32(x, y, 0xff000000u | std::uint32_t(x) << 8 | std::uint32_t(y));
    return b;
}

// The destination as text rows: '.' untouched, otherwise the source column and row as "xy".
std::vector<std::string> picture(const BitmapData& b) {
    // Cells line up only while source columns and rows stay below 10, since each number is written
    // without padding.
    std::vector<std::string> rows;
    for (int y = 0; y < b.height(); ++y) {
        std::string row;
        for (int x = 0; x < b.width(); ++x) {
            std::uint32_t p = b.getPixel32(x, y);
            row += ' ';  // appended piece by piece: GCC 12 sees a false overlap in " " + text
            row += p == Clear ? ".." : std::to_string((p >> 8) & 0xff) + std::to_string(p & 0xff);
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(CopyPixels, ClipsToBothPicturesAndIgnoresEmptyRectangles) {
    struct Case {
        const char* what;
        Rect source;
        Point dest;
        std::vector<std::string> expected;  // 4 x 3 destination
    };
    // Each row of text is one destination row. In the case cut on the left, the rectangle covers
    // source columns -2 to 0; only column 0 exists, and it keeps its offset of 2, so "00" lands at
    // x 2 rather than x 0. In the case of the small source, 5 x 5 from (2, 2) shrinks to the 2 x 2
    // pixels that exist.
    const std::vector<Case> cases = {
        {"inside", {1, 1, 2, 1}, {1, 1}, {" .. .. .. ..", " .. 11 21 ..", " .. .. .. .."}},
        {"off the left edge", {0, 0, 2, 1}, {-1, 0}, {" 10 .. .. ..", " .. .. .. ..", " .. .. .. .."}},
        {"off the right edge", {0, 0, 3, 1}, {2, 2}, {" .. .. .. ..", " .. .. .. ..", " .. .. 00 10"}},
        {"off the top edge", {0, 0, 1, 3}, {0, -2}, {" 02 .. .. ..", " .. .. .. ..", " .. .. .. .."}},
        {"off the bottom edge", {2, 0, 1, 3}, {3, 1}, {" .. .. .. ..", " .. .. .. 20", " .. .. .. 21"}},
        {"source cut on the left moves the destination", {-2, 0, 3, 1}, {0, 0},
         {" .. .. 00 ..", " .. .. .. ..", " .. .. .. .."}},
        {"source smaller than the rectangle", {2, 2, 5, 5}, {0, 0}, {" 22 32 .. ..", " 23 33 .. ..", " .. .. .. .."}},
        {"negative width", {1, 1, -2, 1}, {0, 0}, {" .. .. .. ..", " .. .. .. ..", " .. .. .. .."}},
        {"zero height", {1, 1, 2, 0}, {0, 0}, {" .. .. .. ..", " .. .. .. ..", " .. .. .. .."}},
        {"wholly outside", {0, 0, 2, 2}, {4, 0}, {" .. .. .. ..", " .. .. .. ..", " .. .. .. .."}},
    };
    BitmapData src = numbered(4, 4);
    for (auto& c : cases) {
        // A new clear destination for each case, so a cell other than ".." can only come from this
        // copy.
        BitmapData dst(4, 3);
        dst.copyPixels(src, c.source, c.dest);
        EXPECT_EQ(picture(dst), c.expected) << c.what;
    }
}

TEST(CopyPixels, ReplacesOrBlendsAlpha) {
    BitmapData half(1, 1, 0x80800000);  // premultiplied red at half alpha
    BitmapData plain(1, 1, Blue), merged(1, 1, Blue);
    plain.copyPixels(half, {0, 0, 1, 1}, {0, 0});
    merged.copyPixels(half, {0, 0, 1, 1}, {0, 0}, true);
    EXPECT_EQ(plain.getPixel32(0, 0), 0x80800000u);
    // Blending adds the source to what its alpha leaves of the blue: 255 * (255 - 128) / 255 =
    // 127, or 0x7f. Red stays 0x80 because it is already premultiplied, and alpha is 0x80 + 0x7f =
    // 0xff.
    EXPECT_EQ(merged.getPixel32(0, 0), 0xff80007fu);
}

TEST(CopyPixels, OverlappingCopiesWithinOnePicture) {
    BitmapData across = numbered(4, 1);
    // Columns 0 to 2 move one to the right over themselves. A plain left-to-right copy would read
    // pixels it had just written and smear "00" across the row.
    across.copyPixels(across, {0, 0, 3, 1}, {1, 0});
    EXPECT_EQ(picture(across), std::vector<std::string>{" 00 00 10 20"});
    BitmapData down = numbered(1, 4);
    // The same hazard between rows: copying downwards from the top would repeat row 0 to the
    // bottom.
    down.copyPixels(down, {0, 0, 1, 3}, {0, 1});
    EXPECT_EQ(picture(down), (std::vector<std::string>{" 00", " 00", " 01", " 02"}));
}

TEST(ColorTransformPixels, WorksOnStraightColourClampedWithinTheRectangle) {
    BitmapData b(3, 1, 0xff644b32);  // (100, 75, 50), opaque
    b.setPixel32(1, 0, 0x80322519);  // (100, 75, 50) at alpha 128, premultiplied
    // red' = red * 1.5 + 25 v: clamps to 255 at v = 1; the third pixel is outside the rectangle
    b.colorTransform({0, 0, 2, 1}, ColorTransform{3, 1, 0.5, 1, 25, 0, 0, 0});
    // Red is 100 * 3 + 25 = 325, clamped to 255; green stays 75 (0x4b); blue is 50 * 0.5 = 25
    // (0x19).
    EXPECT_EQ(b.getPixel32(0, 0), 0xffff4b19u);
    // The transform has to undo the premultiplication first, or the red offset would be added to
    // 50 instead of 100. Blue 25 comes back as 25 * 128 / 255 = 12.5, which rounds up to 0x0d.
    EXPECT_EQ(b.getPixel32(1, 0), 0x8080250du);  // 255, 74 and 25 straight, premultiplied at 128
    EXPECT_EQ(b.getPixel32(2, 0), 0xff644b32u);
    // Offsets apply to transparent pixels too.
    BitmapData clear(1, 1);
    clear.colorTransform({0, 0, 1, 1}, ColorTransform{1, 1, 1, 1, 0, 0, 0, 255});
    EXPECT_EQ(clear.getPixel32(0, 0), 0xff000000u);
}

TEST(ColorTransformPixels, RepeatedTransformsAccumulate) {
    BitmapData b(1, 1, 0xff640000);
    for (int i = 0; i < 3; ++i) b.colorTransform({0, 0, 1, 1}, ColorTransform{1, 1, 1, 1, 20, 0, 0, 0});
    // The result is written into the pixels, so the second call starts from the first one's
    // output: 100 + 3 * 20 = 160, or 0xa0.
    EXPECT_EQ(b.getPixel32(0, 0), 0xffa00000u);
}

TEST(BitmapDataLife, DisposeLeavesAnEmptyPictureThatIgnoresWork) {
    BitmapData b(4, 4, Red);
    b.dispose();
    EXPECT_EQ(b.width(), 0);
    EXPECT_EQ(b.height(), 0);
    BitmapData src(2, 2, Red);
    b.copyPixels(src, {0, 0, 2, 2}, {0, 0});
    b.colorTransform({0, 0, 2, 2}, ColorTransform{});
    // With no pixels left, a read at (0, 0) is out of range and gives 0.
    EXPECT_EQ(b.getPixel32(0, 0), 0u);
}

class BitmapLibraryTest : public ::testing::Test {
protected:
    // Built anew for each test, so names added in one are not found in another.
    BitmapLibrary lib;
};

TEST_F(BitmapLibraryTest, RequestsAreCopiesOfTheirOwn) {
    // The global library outlives this test, so the name must not clash with one used elsewhere in
    // the same program.
    BitmapLibrary::global().addFromJson("test_lib_square",
                                        R"({"size": [4, 2], "art": [{"rect": [0, 0, 2, 2], "fill": "#ff0000"}]})");
    auto a = BitmapLibrary::global().create("test_lib_square");
    ASSERT_EQ(a->width(), 4);
    EXPECT_EQ(a->getPixel32(0, 0), Red);
    EXPECT_EQ(a->getPixel32(3, 1), Clear);
    a->setPixel32(0, 0, Blue);
    // Both painting over and disposing of the first copy must leave the stored picture intact for
    // the next request.
    a->dispose();
    auto b = BitmapLibrary::global().create("test_lib_square");
    EXPECT_EQ(b->width(), 4);
    EXPECT_EQ(b->getPixel32(0, 0), Red);
}

TEST_F(BitmapLibraryTest, BadDefinitionsNameTheirFault) {
    struct Case {
        const char* json;
        const char* says;
    };
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"art": []})", "\"size\""},
        {R"({"size": [0, 4]})", "outside 1 to 4096"},
        {R"({"size": [5000, 4]})", "outside 1 to 4096"},
        {R"({"size": [4, 4], "art": [{"star": 1}]})", "unknown art"},
    };
    for (auto& c : cases) {
        try {
            lib.addFromJson("bad", c.json);
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const std::runtime_error& e) {
            // Only a part of the message is compared, so its wording may change around that part.
            // An exception of another type is not caught here and fails the test.
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // A rejected definition must not leave its name behind.
    EXPECT_TRUE(lib.names().empty());
}

TEST_F(BitmapLibraryTest, AMissingBitmapIsEmptyNotACrash) {
    auto b = lib.create("no_such_bitmap");
    // Callers get an empty picture rather than a null pointer, so they can use the result without
    // checking it.
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width(), 0);
}

TEST_F(BitmapLibraryTest, LoadsAFolderAndReportsEachBadFile) {
    auto errors = lib.loadFolder(TESK_SOURCE_DIR "/assets/bitmaps");
    // The message is built only when the expectation fails, which is when the list has a front
    // element to read.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(lib.create("test_card_badge")->width(), 64);
    auto missing = lib.loadFolder("/no/such/folder");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].find("/no/such/folder"), std::string::npos);
}

}  // namespace
}  // namespace tesk
