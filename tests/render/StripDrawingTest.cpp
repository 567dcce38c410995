// The frame drawn as strips on several threads, with pictures kept from frame to frame: it
// must look exactly as drawn whole on one thread, frame after frame, and follow every change.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "TestRuntime.h"
#include "platform/Bitmap.h"
#include "platform/Shape.h"
#include "platform/TextNode.h"
#include "platform/render/Renderer.h"

namespace tesk {
namespace {

constexpr std::uint32_t Red = 0xffff0000, Blue = 0xff0000ff;

std::shared_ptr<BitmapData> pattern(int w, int h, bool opaque) {
    auto b = std::make_shared<BitmapData>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool hole = !opaque && (x * 7 + y * 3) % 5 == 0;
            b->setPixel32(x, y, hole ? 0 : 0xff000000u | std::uint32_t((x * 37) & 0xff) << 16 | std::uint32_t((y * 11) & 0xff) << 8 | 0x60);
        }
    return b;
}

void drawTrail(Graphics& g) {
    Point prev{100, 300};
    for (int i = 1; i < 8; ++i) {
        Point p{100.0 + i * 60, 300 + 80 * std::sin(i * 0.9)};
        g.lineStyle(6.0 + i * 4, 0xff4000, 1, CapsStyle::Round, JointStyle::Round, 10);
        g.lineGradientStyle({{0xff3c00u + std::uint32_t(i) * 0x1010u, 0xffdddd}, {1, 0.8}, {0, 255},
                             gradientBox(60 / 1638.4, 1, 0.3 * i, (p.x + prev.x) / 2, (p.y + prev.y) / 2)});
        g.moveTo(prev.x, prev.y);
        g.cubicCurveTo(prev.x + 30, prev.y - 40, p.x - 30, p.y + 40, p.x, p.y);
        prev = p;
    }
    g.lineStyle(0, 0xffffff);  // a hairline
    g.moveTo(40, 200);
    g.lineTo(600, 260);
}

class StripDrawing : public testing::RuntimeTest {
protected:
    void build() {
        auto background = std::make_shared<Bitmap>(pattern(300, 420, true));
        background->scaleX = background->scaleY = 2.31;  // scaled: kept at the device's scale
        background->x = -20;
        background->y = -30;
        stage().addChild(background);

        auto art = define("strip_drawing_soldier", R"({
            "art": [ { "rect": [-30, -60, 60, 100], "fill": "#806040", "stroke": "#000000", "strokeWidth": 2 },
                     { "ellipse": [-20, -90, 40, 40], "fill": "#f0c09080" } ] })");
        for (int i = 0; i < 12; ++i) {
            auto soldier = std::make_shared<MovieClip>(art);
            soldier->x = 60 + (i % 4) * 150;
            soldier->y = 150 + (i / 4) * 290;
            soldier->scaleX = i % 2 ? -1 : 1.3;
            soldier->rotation = i % 3 == 2 ? 20 : 0;
            soldier->alpha = i % 4 == 3 ? 0.5 : 1;
            stage().addChild(soldier);
        }

        auto digit = std::make_shared<Bitmap>(pattern(30, 36, false));
        digit->smoothing = true;
        digit->x = 500;
        digit->y = -70;
        digit->scaleX = digit->scaleY = 1.5;
        stage().addChild(digit);

        auto trail = std::make_shared<Shape>();
        drawTrail(trail->graphics);
        stage().addChild(trail);

        auto tinted = std::make_shared<Shape>();  // a colour transform: painted in place
        drawTrail(tinted->graphics);
        tinted->y = 420;
        tinted->colorTransform = ColorTransform{0.5, 1, 1, 1, 0, 80, 0, 0};
        stage().addChild(tinted);

        auto label = std::make_shared<TextNode>();
        label->text = "コンボ 12";
        label->box = {20, 860, 400, 80};
        label->fontSize = 48;
        label->color = {1, 1, 0.5, 1};
        stage().addChild(label);

        auto masked = std::make_shared<Sprite>();  // masked by a node: drawn as a group
        auto inside = std::make_shared<Shape>();
        drawTrail(inside->graphics);
        masked->addChild(inside);
        auto hole = std::make_shared<Shape>();
        hole->graphics.beginFill(0xffffff);
        hole->graphics.drawCircle(350, 300, 120);
        hole->graphics.endFill();
        masked->y = 250;
        masked->mask.node = hole;
        stage().addChild(masked);

        auto framed = std::make_shared<Sprite>();  // masked by a rectangle
        framed->addChild(std::make_shared<Bitmap>(pattern(200, 200, false)));
        framed->x = 380;
        framed->y = 640;
        framed->mask.rect = Rect{20, 30, 150, 90};
        stage().addChild(framed);
    }
};

struct Device {
    int width, height;
};

int differingPixels(const BitmapData& a, const BitmapData& b, std::string& first) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.getPixel32(x, y) != b.getPixel32(x, y) && differing++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return differing;
}

TEST_F(StripDrawing, StripsOnSeveralThreadsLookExactlyLikeOneWholeFrame) {
    build();
    // The third size divides into strips unevenly; the last has fewer rows than threads.
    for (Device d : {Device{720, 1280}, Device{320, 520}, Device{333, 777}, Device{64, 3}}) {
        Renderer whole(d.width, d.height, 1), strips(d.width, d.height, 5);
        // Kept pictures are shared by renderers, and a picture is kept when seen a second time:
        // after this frame both renderers copy the same kept pictures.
        whole.draw(stage());
        for (int frame = 1; frame <= 3; ++frame) {
            whole.draw(stage());
            strips.draw(stage());
            std::string first;
            EXPECT_EQ(differingPixels(whole.frame(), strips.frame(), first), 0)
                << d.width << "x" << d.height << " frame " << frame << ", first at " << first;
        }
    }
}

// Nearest sampling at a pixel's exact edge may land on either neighbour, depending on how the
// transform was rounded: a kept picture may shift such a row or column by one pixel. (Pictures
// drawn smaller are not kept: a shift there would show another pixel of the picture.)
bool sameWithinAPixel(const BitmapData& a, const BitmapData& b, std::string& first) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) found = b.getPixel32(x + dx, y + dy) == a.getPixel32(x, y);
            if (!found) {
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                return false;
            }
        }
    return true;
}

TEST_F(StripDrawing, AKeptPictureLooksLikeThePictureDrawnInPlace) {
    struct Case {
        double scaleX, scaleY, x, y;
        bool opaque;
    };
    for (Case c : {Case{2.31, 2.31, -20, -30, true}, Case{1.02, 1.02, -49, -58, true}, Case{-1.5, 1.25, 400, 100, false},
                   Case{1, 1.7, 33.3, 71.6, false}, Case{0.7, 0.7, 33.3, 71.6, false}}) {
        auto shown = std::make_shared<Bitmap>(pattern(280, 300, c.opaque));
        shown->scaleX = c.scaleX, shown->scaleY = c.scaleY, shown->x = c.x, shown->y = c.y;
        stage().addChild(shown);
        Renderer renderer(720, 1280, 1);
        renderer.draw(stage());  // seen once: drawn in place
        BitmapData inPlace = renderer.frame();
        renderer.draw(stage());  // kept from now on
        std::string first;
        EXPECT_TRUE(sameWithinAPixel(renderer.frame(), inPlace, first)) << "scale " << c.scaleX << ", at " << first;
        stage().removeChild(*shown);
    }
}

struct Change {
    const char* name;
    std::function<void(BitmapData&)> apply;
};

TEST_F(StripDrawing, AKeptPictureShowsEveryChangeToItsPixels) {
    const Change changes[] = {
        {"setPixel32", [](BitmapData& b) { b.setPixel32(0, 0, Blue); }},
        {"raw pixels", [](BitmapData& b) { b.pixels()[0] = Blue; }},
        {"copyPixels", [](BitmapData& b) { b.copyPixels(BitmapData(1, 1, Blue), {0, 0, 1, 1}, {0, 0}); }},
        {"colorTransform", [](BitmapData& b) { b.colorTransform({0, 0, 1, 1}, ColorTransform{0, 1, 0, 1, 0, 0, 255, 0}); }},
        {"draw", [](BitmapData& b) {
             auto dot = std::make_shared<Bitmap>(std::make_shared<BitmapData>(1, 1, Blue));
             b.draw(*dot);
         }},
    };
    for (const Change& change : changes) {
        auto data = std::make_shared<BitmapData>(4, 4, Red);
        auto shown = std::make_shared<Bitmap>(data);
        shown->scaleX = shown->scaleY = 10;  // scaled: kept once drawn twice the same way
        stage().addChild(shown);
        Renderer renderer(640, 960, 3);
        for (int i = 0; i < 3; ++i) renderer.draw(stage());
        ASSERT_EQ(renderer.frame().getPixel32(5, 5), Red) << change.name;
        change.apply(*data);
        renderer.draw(stage());
        EXPECT_EQ(renderer.frame().getPixel32(5, 5), Blue) << change.name;
        EXPECT_EQ(renderer.frame().getPixel32(15, 5), Red) << change.name;
        stage().removeChild(*shown);
    }
}

}  // namespace
}  // namespace tesk
