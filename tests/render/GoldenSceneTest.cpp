// A small scene drawn whole and held against a picture checked by eye once. To draw the
// picture again after a deliberate change: TESK_UPDATE_GOLDEN=1 build/tests/test_render,
// then look at tests/render/golden/scene.png before committing it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "PngPicture.h"
#include "TestRuntime.h"
#include "platform/Bitmap.h"
#include "platform/Shape.h"
#include "platform/TextNode.h"
#include "platform/render/BitmapLibrary.h"
#include "platform/render/Renderer.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

// Draws one scene that mixes clip art, text, a gradient stroke, a tinted bitmap and a masked
// label, then compares it with a stored PNG. The test builds the scene on the fixture's stage,
// renders it to a temporary file and reads both pictures back through the same reader. Setting
// TESK_UPDATE_GOLDEN replaces the stored picture instead of comparing.
class GoldenScene : public testing::RuntimeTest {
protected:
    void build() {
        // The first rectangle reaches 40 units past each side of the 640 x 960 stage. At half
        // scale that is 20 pixels, just enough to fill the bands above and below.
        auto clip = std::make_shared<MovieClip>(define("golden_scene_art", R"({
            "art": [
              { "rect": [-40, -40, 720, 1040], "fill": "#203040" },
              { "roundRect": [40, 40, 560, 200], "radius": 30, "fill": "#f0e0c0", "stroke": "#804020", "strokeWidth": 6 },
              { "ellipse": [420, 300, 180, 120], "fill": "#40a0ff80", "stroke": "#ffffff", "strokeWidth": 3 },
              { "polygon": [60, 420, 200, 300, 260, 460], "fill": "#60c060" },
              { "line": [40, 520, 600, 560], "stroke": "#ffff00", "strokeWidth": 8 },
              { "text": "ステージクリア", "box": [40, 90, 560, 100], "size": 72, "fill": "#402010", "align": "center" }
            ] })"));
        clip->stop();
        stage().addChild(clip);

        auto trail = std::make_shared<Shape>();
        auto& g = trail->graphics;
        // The gradient needs a line style to colour, so this call comes first; its own colour 0 is
        // replaced by the gradient.
        g.lineStyle(30, 0, 1, CapsStyle::Round, JointStyle::Round, 10);
        g.lineGradientStyle({{0xff3c00, 0xffdddd}, {1, 1}, {0, 255}, gradientBox(400 / 1638.4, 1, 0.3, 320, 700)});
        g.moveTo(120, 640);
        g.cubicCurveTo(260, 560, 380, 840, 520, 760);
        // A new line style leaves the curve above in its gradient. The hairline and fill from here
        // on make the arrow head at the curve's end.
        g.lineStyle(0.1, 0xff3c00);
        g.beginFill(0xff3c00);
        g.moveTo(520, 730);
        g.lineTo(600, 760);
        g.lineTo(520, 790);
        g.endFill();
        stage().addChild(trail);

        BitmapLibrary::global().addFromJson("golden_scene_sheet", R"({
            "size": [64, 64],
            "art": [ { "rect": [0, 0, 64, 64], "fill": "#ffffff" }, { "ellipse": [8, 8, 48, 48], "fill": "#ff8000" } ] })");
        auto tinted = std::make_shared<Bitmap>(BitmapLibrary::global().create("golden_scene_sheet"));
        tinted->smoothing = true;
        tinted->x = 80;
        tinted->y = 800;
        tinted->scaleX = tinted->scaleY = 1.5;
        tinted->rotation = 15;
        // Orange (255, 128, 0) turns into about (77, 128, 120), and the white corners into (77,
        // 255, 255) as blue clamps.
        tinted->colorTransform = ColorTransform{0.3, 1, 1, 1, 0, 0, 120, 0};
        stage().addChild(tinted);

        auto masked = std::make_shared<Sprite>();
        auto label = std::make_shared<TextNode>();
        label->text = "ゲームオーバー";
        label->box = {300, 860, 320, 60};
        label->fontSize = 40;
        label->color = {1, 1, 1, 1};
        masked->addChild(label);
        // The mask stops at x 500 while the label's box runs on to 620, so text past 500 is cut.
        masked->mask.rect = Rect{300, 860, 200, 60};
        stage().addChild(masked);
    }
};

TEST_F(GoldenScene, MatchesThePictureCheckedByEye) {
    build();
    Renderer renderer(320, 520);  // half scale, bands of 20 above and below
    renderer.draw(stage());
    // The process id keeps test runs going on at the same time from writing to one file.
    fs::path drawn = fs::temp_directory_path() / ("tesk-golden-" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(renderer.writePng(drawn.string(), error)) << error;
    fs::path golden = fs::path(TESK_SOURCE_DIR) / "tests/render/golden/scene.png";
    if (std::getenv("TESK_UPDATE_GOLDEN")) {
        fs::copy_file(drawn, golden, fs::copy_options::overwrite_existing);
        // Skipping rather than passing keeps an updating run from looking like a successful
        // comparison.
        GTEST_SKIP() << "wrote " << golden << ": look at it before committing";
    }
    auto want = testing::readPng(golden), got = testing::readPng(drawn);
    // Both pictures are in memory by now. Removing the file before the checks below means a failed
    // one does not leave it behind.
    fs::remove(drawn);
    ASSERT_GT(want.width, 0) << golden << " is missing";
    // The loop below indexes both pictures by the stored one's length, so the sizes must agree
    // first.
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    // Font and anti-aliasing versions may move edges a little; the picture must stay the same.
    std::size_t off = 0;
    double total = 0;
    for (std::size_t i = 0; i < want.rgba.size(); ++i) {
        int d = std::abs(int(want.rgba[i]) - int(got.rgba[i]));
        total += d;
        if (d > 48) ++off;
    }
    // Two limits, because each misses what the other finds. A small object gone wrong gives few
    // but large differences, counted by the first. A shift of 2 in each value passes the first
    // with a count of 0 but fails the second with a mean of 2.
    EXPECT_LT(double(off) / double(want.rgba.size()), 0.005);
    EXPECT_LT(total / double(want.rgba.size()), 1.5);
}

}  // namespace
}  // namespace tesk
