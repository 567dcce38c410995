// A screenshot of an alert with Japanese text shows glyphs, not empty boxes or nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestRuntime.h"
#include "platform/TextNode.h"
#include "platform/render/Renderer.h"
#include "platform/services/AlertDialog.h"

namespace tesk {
namespace {

// The bounds start inverted, so the first dark pixel counted sets all four of them. Until then
// width() and height() are meaningless: with no ink, width() gives -1 - 1073741824 + 1. Check
// count before using either.
struct Ink {
    int count = 0;
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
};

// Dark pixels inside a stage rectangle of the drawn frame.
Ink inkIn(const Renderer& r, const Rect& stageBox) {
    // Node bounds are in stage units while the frame is addressed in pixels, so both corners must
    // go through the renderer's fit before the scan.
    Point a = r.stageFit().toBox({stageBox.x, stageBox.y});
    Point b = r.stageFit().toBox({stageBox.x + stageBox.width, stageBox.y + stageBox.height});
    Ink ink;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
        for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
            std::uint32_t p = r.frame().getPixel32(x, y);
            // Weights 3, 6 and 1 over 10 keep white at 255. Below 100 counts as ink, so pure red
            // (76) does and pure green (153) does not. Alpha is ignored.
            int luma = static_cast<int>(((p >> 16) & 255) * 3 + ((p >> 8) & 255) * 6 + (p & 255)) / 10;
            if (luma >= 100) continue;
            ++ink.count;
            ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
        }
    return ink;
}

class AlertScreenshotTest : public testing::RuntimeTest {
protected:
    Renderer renderer{720, 1280};
    std::shared_ptr<AlertDialog> shown(const std::string& title, const std::string& message) {
        auto a = std::make_shared<AlertDialog>(title, message, "はい", std::vector<std::string>{"いいえ"});
        a->show();
        // inkIn reads the frame as it was last drawn, so the draw has to follow show().
        renderer.draw(stage());
        return a;
    }
    Rect boxOf(const AlertDialog& a, const std::string& name) {
        return a.node()->child<TextNode>(name)->getBounds();
    }
};

TEST_F(AlertScreenshotTest, JapaneseTitleAndMessageAreDrawnAsGlyphs) {
    // The title opens with four full-width spaces, which draw nothing, so its ink must come from
    // the characters after them.
    auto a = shown("\u3000\u3000\u3000\u3000☆トロフィー獲得☆", "新しいトロフィーを獲得しました｡\nトロフィー情報を送信しますか?");
    std::string dir = std::string(TESK_BINARY_DIR) + "/tests/services-shots";
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_TRUE(renderer.writePng(dir + "/alert_japanese.png", error)) << error;
    EXPECT_GT(inkIn(renderer, boxOf(*a, "title")).count, 200);
    EXPECT_GT(inkIn(renderer, boxOf(*a, "message")).count, 600);
}

// "一" is one flat stroke: drawn as a glyph its ink is far wider than tall; a missing-glyph box is not.
TEST_F(AlertScreenshotTest, IdeographIsItsOwnShapeNotAMissingGlyphBox) {
    auto a = shown("一", "");
    Ink ink = inkIn(renderer, boxOf(*a, "title"));
    ASSERT_GT(ink.count, 0);
    // A stroke 40 wide and 4 tall passes, as 40 > 16; a 40 by 40 box fails, as 40 is not above
    // 160.
    EXPECT_GT(ink.width(), 4 * ink.height()) << ink.width() << " x " << ink.height();
}

}  // namespace
}  // namespace tesk
