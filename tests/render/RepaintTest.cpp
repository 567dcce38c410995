// Each frame repaints only what changed since the one before, with pictures kept from frame to
// frame: it must look exactly like the same frame drawn whole, frame after frame, whatever moves,
// appears, vanishes, changes colour or changes order.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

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
    g.lineStyle(14, 0x40ff40, 1, CapsStyle::Square, JointStyle::Round);  // square caps reach past half the width
    g.moveTo(60, 120);
    g.lineTo(140, 40);
    g.lineStyle(10, 0x4040ff, 1, CapsStyle::None, JointStyle::Miter, 8);  // and so do mitred corners
    g.moveTo(400, 60);
    g.lineTo(440, 140);
    g.lineTo(480, 60);
}

class Repaint : public testing::RuntimeTest {
protected:
    void build() {
        background = std::make_shared<Bitmap>(pattern(300, 420, true));
        background->scaleX = background->scaleY = 2.31;  // scaled: kept at the device's scale
        background->x = -20;
        background->y = -30;
        stage().addChild(background);

        auto art = define("repaint_soldier", R"({
            "frames": 2,
            "art": [ { "rect": [-30, -60, 60, 100], "fill": "#806040", "stroke": "#000000", "strokeWidth": 2, "frames": [1, 1] },
                     { "rect": [-30, -60, 60, 100], "fill": "#408060", "stroke": "#000000", "strokeWidth": 2, "frames": [2, 2] },
                     { "ellipse": [-20, -90, 40, 40], "fill": "#f0c09080" } ] })");
        for (int i = 0; i < 12; ++i) {
            auto soldier = std::make_shared<MovieClip>(art);
            soldier->stop();
            soldier->x = 60 + (i % 4) * 150;
            soldier->y = 150 + (i / 4) * 290;
            soldier->scaleX = i % 2 ? -1 : 1.3;
            soldier->rotation = i % 3 == 2 ? 20 : 0;
            soldier->alpha = i % 4 == 3 ? 0.5 : 1;
            stage().addChild(soldier);
            soldiers.push_back(soldier);
        }

        digit = std::make_shared<Bitmap>(pattern(30, 36, false));
        digit->smoothing = true;
        digit->x = 500;
        digit->y = -70;
        digit->scaleX = digit->scaleY = 1.5;
        stage().addChild(digit);

        trail = std::make_shared<Shape>();
        drawTrail(trail->graphics);
        stage().addChild(trail);

        tinted = std::make_shared<Shape>();  // a colour transform: painted in place
        drawTrail(tinted->graphics);
        tinted->y = 420;
        tinted->colorTransform = ColorTransform{0.5, 1, 1, 1, 0, 80, 0, 0};
        stage().addChild(tinted);

        label = std::make_shared<TextNode>();
        label->text = "コンボ 12";
        label->box = {20, 860, 400, 80};
        label->fontSize = 48;
        label->color = {1, 1, 0.5, 1};
        stage().addChild(label);

        masked = std::make_shared<Sprite>();  // masked by a node: drawn as a group
        auto inside = std::make_shared<Shape>();
        drawTrail(inside->graphics);
        masked->addChild(inside);
        hole = std::make_shared<Shape>();
        hole->graphics.beginFill(0xffffff);
        hole->graphics.drawCircle(350, 300, 120);
        hole->graphics.endFill();
        masked->y = 250;
        masked->mask.node = hole;
        stage().addChild(masked);

        framed = std::make_shared<Sprite>();  // masked by a rectangle
        framed->addChild(std::make_shared<Bitmap>(pattern(200, 200, false)));
        framed->x = 380;
        framed->y = 640;
        framed->mask.rect = Rect{20, 30, 150, 90};
        stage().addChild(framed);
    }

    std::shared_ptr<Bitmap> background, digit;
    std::vector<std::shared_ptr<MovieClip>> soldiers;
    std::shared_ptr<Shape> trail, tinted, hole;
    std::shared_ptr<TextNode> label;
    std::shared_ptr<Sprite> masked, framed;
};

std::string at(int x, int y) {
    std::ostringstream s;  // not "(" + text: GCC 12 sees a false overlap there
    s << "(" << x << ", " << y << ")";
    return s.str();
}

struct Device {
    int width, height;
};

int differingPixels(const BitmapData& a, const BitmapData& b, std::string& first) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.getPixel32(x, y) != b.getPixel32(x, y) && differing++ == 0)
                first = at(x, y);
    return differing;
}

struct Step {
    const char* name;
    std::function<void()> apply;
};

TEST_F(Repaint, RepaintingWhatChangedLooksExactlyLikeTheWholeFrame) {
    build();
    auto swapped = std::make_shared<MovieClip>("repaint_soldier");
    swapped->stop();
    const std::vector<Step> steps = {
        {"nothing", [] {}},
        {"a soldier walks", [&] { soldiers[0]->x += 7; }},
        {"soldiers walk and one turns", [&] {
             for (auto& s : soldiers) s->x -= 3.5, s->y += 1.25;
             soldiers[2]->rotation += 11;
         }},
        {"a soldier grows", [&] { soldiers[5]->scaleX *= 1.1, soldiers[5]->scaleY *= 1.1; }},
        {"a soldier shows its second frame", [&] { soldiers[6]->gotoAndStop(2); }},
        {"a soldier appears", [&] {
             swapped->x = 200, swapped->y = 500;
             stage().addChild(swapped);
         }},
        {"it goes below the others", [&] { stage().setChildIndex(*swapped, 1); }},
        {"two soldiers change places", [&] { stage().swapChildren(*soldiers[1], *soldiers[4]); }},
        {"a soldier vanishes", [&] { stage().removeChild(*soldiers[3]); }},
        {"a soldier is hidden", [&] { soldiers[7]->visible = false; }},
        {"a soldier fades", [&] { soldiers[8]->alpha = 0.25; }},
        {"a soldier is tinted", [&] { soldiers[9]->colorTransform = ColorTransform{1, 0.2, 0.2, 1, 60, 0, 0, 0}; }},
        {"the tint changes", [&] { tinted->colorTransform.redOffset = -40; }},
        {"the trail is drawn again", [&] {
             trail->graphics.clear();
             drawTrail(trail->graphics);
             trail->graphics.lineStyle(12, 0x00ff00);
             trail->graphics.moveTo(300, 100);
             trail->graphics.lineTo(420, 40);
         }},
        {"the trail goes", [&] { trail->graphics.clear(); }},
        {"the digit's pixels change", [&] { digit->bitmapData->setPixel32(3, 3, Blue); }},
        {"the digit shows another picture", [&] { digit->bitmapData = pattern(30, 36, true); }},
        {"the label says something else", [&] { label->text = "コンボ 13"; }},
        {"the label turns red", [&] { label->color = {1, 0, 0, 1}; }},
        {"the mask moves", [&] { hole->x += 40; }},
        {"what is masked moves", [&] { masked->getChildAt(0)->y += 15; }},
        {"the frame's window widens", [&] { framed->mask.rect = Rect{10, 30, 170, 90}; }},
        {"the background moves", [&] { background->x += 1; }},
        {"the background changes colour", [&] { background->bitmapData->colorTransform({0, 0, 80, 80}, ColorTransform{1, 1, 0, 1, 0, 0, 0, 0}); }},
        {"the background goes", [&] { stage().removeChild(*background); }},
        {"the background comes back below all", [&] { stage().addChildAt(background, 0); }},
        {"nothing again", [] {}},
    };
    // The third size divides the stage unevenly; the last is one of a few pixels.
    for (Device d : {Device{720, 1280}, Device{333, 777}, Device{64, 3}}) {
        SCOPED_TRACE(std::to_string(d.width) + "x" + std::to_string(d.height));
        stage().removeChildren();
        soldiers.clear();
        build();
        // Both see the same frames, so that both keep the same pictures. A scaled picture is kept
        // once it has been drawn twice.
        Renderer changed(d.width, d.height), whole(d.width, d.height);
        for (int i = 0; i < 2; ++i) {
            changed.draw(stage());
            whole.draw(stage());
        }
        for (const Step& step : steps) {
            step.apply();
            changed.draw(stage());
            whole.repaintAll();
            whole.draw(stage());
            std::string first;
            EXPECT_EQ(differingPixels(changed.frame(), whole.frame(), first), 0) << step.name << ", first at " << first;
            EXPECT_EQ(changed.repainted().empty(), std::string(step.name).starts_with("nothing")) << step.name;
        }
    }
}

TEST_F(Repaint, ASmallChangeRepaintsLittleAndNoChangeNothing) {
    build();
    Renderer renderer(720, 1280);
    renderer.draw(stage());
    EXPECT_TRUE(renderer.repainted().whole());
    renderer.draw(stage());  // the background scaled once more, to be kept
    renderer.draw(stage());
    EXPECT_TRUE(renderer.repainted().empty());
    soldiers[0]->x += 4;
    renderer.draw(stage());
    // The soldier where it was and where it is, with its stroke and edge.
    EXPECT_GT(renderer.repainted().area(), 80 * 170);
    EXPECT_LT(renderer.repainted().area(), 110 * 210);
    renderer.repaintAll();
    renderer.draw(stage());
    EXPECT_TRUE(renderer.repainted().whole());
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
                first = at(x, y);
                return false;
            }
        }
    return true;
}

TEST_F(Repaint, AKeptPictureLooksLikeThePictureDrawnInPlace) {
    struct Case {
        double scaleX, scaleY, x, y;
        bool opaque;
    };
    for (Case c : {Case{2.31, 2.31, -20, -30, true}, Case{1.02, 1.02, -49, -58, true}, Case{-1.5, 1.25, 400, 100, false},
                   Case{1, 1.7, 33.3, 71.6, false}, Case{0.7, 0.7, 33.3, 71.6, false}}) {
        auto shown = std::make_shared<Bitmap>(pattern(280, 300, c.opaque));
        shown->scaleX = c.scaleX, shown->scaleY = c.scaleY, shown->x = c.x, shown->y = c.y;
        stage().addChild(shown);
        Renderer renderer(720, 1280);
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

TEST_F(Repaint, AKeptPictureShowsEveryChangeToItsPixels) {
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
        Renderer renderer(640, 960);
        for (int i = 0; i < 3; ++i) renderer.draw(stage());
        ASSERT_EQ(renderer.frame().getPixel32(5, 5), Red) << change.name;
        change.apply(*data);
        renderer.draw(stage());
        EXPECT_EQ(renderer.frame().getPixel32(5, 5), Blue) << change.name;
        EXPECT_EQ(renderer.frame().getPixel32(15, 5), Red) << change.name;
        stage().removeChild(*shown);
    }
}

// A frame is made of copies in order; an opaque one hides what is under it, so that is left out,
// but nothing above it, nothing beside it, and nothing under a copy that lets it show through.
TEST_F(Repaint, AnOpaqueCopyHidesOnlyWhatIsUnderIt) {
    // The stage shows at 1.125 from device y 100: stage (x, y) is device (x * 1.125, 100 + y * 1.125).
    auto red = std::make_shared<Shape>();
    red->graphics.beginFill(0xff0000);
    red->graphics.drawRect(0, 0, 640, 960);
    stage().addChild(red);
    auto solid = [&](double x, std::uint32_t colour, double alpha) {
        auto b = std::make_shared<Bitmap>(std::make_shared<BitmapData>(80, 80, colour));
        b->x = x, b->y = 100, b->alpha = alpha;
        stage().addChild(b);
        return b;
    };
    solid(0, 0xff00ff00, 1);    // opaque green
    solid(200, 0xff00ff00, 0.5);  // opaque green at half alpha: red shows through
    solid(400, 0x00000000, 1);  // clear: red shows through
    auto blue = std::make_shared<Shape>();  // over them all, half blue
    blue->graphics.beginFill(0x0000ff, 0.5);
    blue->graphics.drawRect(0, 150, 640, 60);
    stage().addChild(blue);
    Renderer renderer(720, 1280);
    for (int frame = 0; frame < 3; ++frame) {  // drawn in place, then kept, then copied again
        if (frame == 2) renderer.repaintAll();
        renderer.draw(stage());
        auto at = [&](double x, double y) { return renderer.frame().getPixel32(int(x * 1.125), int(100 + y * 1.125)); };
        EXPECT_EQ(at(40, 120), 0xff00ff00u) << "frame " << frame << ": opaque over red";
        auto channel = [](std::uint32_t p, int shift) { return int(p >> shift & 0xff); };
        std::uint32_t underBlue = at(40, 165), halfGreen = at(240, 120);
        EXPECT_NEAR(channel(underBlue, 0), 0x80, 2) << "frame " << frame << ": the blue above the opaque copy";
        EXPECT_NEAR(channel(underBlue, 8), 0x7f, 2) << "frame " << frame << ": the opaque copy under the blue";
        EXPECT_EQ(channel(underBlue, 16), 0) << "frame " << frame << ": no red under the opaque copy";
        EXPECT_NEAR(channel(halfGreen, 16), 0x7f, 2) << "frame " << frame << ": red under half green";
        EXPECT_NEAR(channel(halfGreen, 8), 0x80, 2) << "frame " << frame << ": half green over red";
        EXPECT_EQ(at(440, 120), Red) << "frame " << frame << ": a clear copy over red";
        EXPECT_EQ(at(120, 120), Red) << "frame " << frame << ": beside the opaque copy";
    }
}

// Pictures are kept cut to their drawn pixels: nothing drawn may be cut off, at any edge,
// whatever the picture holds (one pixel, a border, nothing at all).
TEST_F(Repaint, KeptPicturesKeepEveryDrawnPixel) {
    struct Case {
        const char* name;
        std::function<void(BitmapData&)> paint;
    };
    auto set = [](BitmapData& b, int x, int y) { b.setPixel32(x, y, 0x80400000u | std::uint32_t(x * 9 + y) % 0x40); };
    const Case cases[] = {
        {"a border", [&](BitmapData& b) {
             for (int x = 0; x < b.width(); ++x) set(b, x, 0), set(b, x, b.height() - 1);
             for (int y = 0; y < b.height(); ++y) set(b, 0, y), set(b, b.width() - 1, y);
         }},
        {"the four corners", [&](BitmapData& b) {
             set(b, 0, 0), set(b, b.width() - 1, 0), set(b, 0, b.height() - 1), set(b, b.width() - 1, b.height() - 1);
         }},
        {"one pixel inside", [&](BitmapData& b) { set(b, 7, 11); }},
        {"the last column only", [&](BitmapData& b) {
             for (int y = 0; y < b.height(); ++y) set(b, b.width() - 1, y);
         }},
        {"nothing", [](BitmapData&) {}},
    };
    auto edges = define("repaint_edges", R"({ "art": [ { "rect": [0, 0, 40, 30], "fill": "#20a0f0" },
                                                        { "rect": [60, 50, 2, 2], "fill": "#f02080" } ] })");
    for (const Case& c : cases) {
        stage().removeChildren();
        auto data = std::make_shared<BitmapData>(24, 18);
        c.paint(*data);
        auto smooth = std::make_shared<Bitmap>(data);  // smoothed: a picture of its own
        smooth->smoothing = true;
        smooth->x = 100, smooth->y = 200;
        stage().addChild(smooth);
        auto scaled = std::make_shared<Bitmap>(data);  // kept at the device's scale
        scaled->scaleX = scaled->scaleY = 3;
        scaled->x = 300, scaled->y = 200;
        stage().addChild(scaled);
        auto toned = std::make_shared<Bitmap>(data);  // tinted: drawn once into a picture
        toned->colorTransform = ColorTransform{0.5, 1, 1, 1, 0, 40, 0, 0};
        toned->x = 100, toned->y = 400;
        stage().addChild(toned);
        auto art = std::make_shared<MovieClip>(edges);  // clip art: kept drawn
        art->x = 300, art->y = 400;
        stage().addChild(art);

        BitmapData inPlace(640, 960, 0xff000000);  // the stage's own size: drawn as is
        inPlace.draw(stage());
        Renderer renderer(640, 960);
        for (int frame = 0; frame < 3; ++frame) {  // drawn, then kept, then copied again
            if (frame == 2) renderer.repaintAll();
            renderer.draw(stage());
            std::string first;
            EXPECT_EQ(differingPixels(renderer.frame(), inPlace, first), 0) << c.name << ", frame " << frame << ", first at " << first;
        }
    }
}

// A node built again where one drew the same (a screen made anew) shows that one's picture; one
// that draws anything else in any way is drawn for itself.
TEST_F(Repaint, ANodeBuiltAgainShowsWhatItDrawsItself) {
    auto art = define("repaint_rebuilt", R"({ "frames": 2,
        "art": [ { "rect": [-30, -60, 60, 100], "fill": "#806040", "frames": [1, 1] },
                 { "ellipse": [-20, -90, 40, 40], "fill": "#f0c090", "frames": [2, 2] } ] })");
    auto picture = pattern(60, 40, false);
    struct Case {
        const char* name;
        std::function<void(DisplayObject&)> change;
    };
    const Case cases[] = {
        {"the same", [](DisplayObject&) {}},
        {"another tint", [](DisplayObject& n) { n.colorTransform.greenOffset = 90; }},
        {"elsewhere", [](DisplayObject& n) { n.x += 3; }},
        {"fainter", [](DisplayObject& n) { n.alpha = 0.5; }},
        {"another frame", [](DisplayObject& n) {
             if (auto* clip = dynamic_cast<MovieClip*>(&n)) clip->gotoAndStop(2);
         }},
        {"other pixels", [](DisplayObject& n) {
             if (auto* bitmap = dynamic_cast<Bitmap*>(&n)) bitmap->bitmapData = pattern(60, 40, true);
         }},
    };
    auto make = [&](bool clip) -> std::shared_ptr<DisplayObject> {
        std::shared_ptr<DisplayObject> node;
        if (clip) {
            auto c = std::make_shared<MovieClip>(art);
            c->stop();
            node = c;
        } else {
            auto b = std::make_shared<Bitmap>(picture);
            b->smoothing = true;
            node = b;
        }
        node->x = 200, node->y = 300;
        node->colorTransform = ColorTransform{1, 0.4, 0.4, 1, 60, 0, 0, 0};
        return node;
    };
    for (bool clip : {true, false})
        for (const Case& c : cases) {
            stage().removeChildren();
            auto gone = make(clip);  // held, so that the new node is not made at its address
            stage().addChild(gone);
            Renderer renderer(720, 1280);
            for (int i = 0; i < 2; ++i) renderer.draw(stage());
            stage().removeChildren();
            auto again = make(clip);
            c.change(*again);
            stage().addChild(again);
            renderer.draw(stage());
            Renderer fresh(720, 1280);  // has seen nothing before
            fresh.draw(stage());
            std::string first;
            EXPECT_EQ(differingPixels(renderer.frame(), fresh.frame(), first), 0)
                << (clip ? "clip art, " : "bitmap, ") << c.name << ", first at " << first;
        }
}

}  // namespace
}  // namespace tesk
