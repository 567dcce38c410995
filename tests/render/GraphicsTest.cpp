// Vector drawing recorded on shapes: what it paints, its bounds and what it takes presses on.
#include <gtest/gtest.h>

#include <functional>

#include "platform/Shape.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace tesk {
namespace {

// Records paths, strokes, triangles and gradients on shapes and checks three answers against each
// other: the painted pixel, the hit test and the bounds. Simple cases go through a full renderer
// and probe single pixels. The last test takes the reach that the draw list reports for a stroke
// and compares it with the pixels painted under the same matrix.
constexpr std::uint32_t Black = 0xff000000, Red = 0xffff0000;

// Stage and renderer are new on each call, so nothing kept from an earlier drawing can affect the
// answer. At 640 x 960 the stage is drawn at scale 1, so a pixel has the same coordinates as the
// shape's own point.
std::uint32_t drawnAt(const std::shared_ptr<Shape>& shape, int x, int y) {
    Stage stage;
    stage.addChild(shape);
    Renderer r(640, 960);
    r.draw(stage);
    return r.frame().getPixel32(x, y);
}

TEST(Graphics, AFilledPathPaintsAndHitsInsideOnly) {
    auto s = std::make_shared<Shape>();
    s->graphics.beginFill(0xff0000);
    s->graphics.moveTo(10, 10);
    s->graphics.lineTo(110, 10);
    s->graphics.lineTo(10, 110);
    s->graphics.endFill();
    EXPECT_TRUE(s->hitContent({30, 30}));
    // The slanted edge is x + y = 120, so (90, 90) is outside the triangle although it is within
    // the bounds.
    EXPECT_FALSE(s->hitContent({90, 90}));
    EXPECT_EQ(drawnAt(s, 30, 30), Red);
    EXPECT_EQ(drawnAt(s, 90, 90), Black);
    EXPECT_EQ(s->graphics.bounds(), (Rect{10, 10, 100, 100}));
}

TEST(Graphics, StrokesHitWithinHalfTheirWidthAndWidenTheBounds) {
    auto s = std::make_shared<Shape>();
    s->graphics.lineStyle(10, 0xff0000);
    s->graphics.moveTo(100, 100);
    // The control points lie on the line y = 100, so the curve is a straight run from x 100 to 300
    // and its distances are easy to check: 104 is within the half width of 5, 106 is not.
    s->graphics.cubicCurveTo(150, 100, 200, 100, 300, 100);
    EXPECT_TRUE(s->hitContent({200, 104}));
    EXPECT_FALSE(s->hitContent({200, 106}));
    // Half the width is added on each side: x from 95 to 305 and y from 95 to 105.
    EXPECT_EQ(s->graphics.bounds(), (Rect{95, 95, 210, 10}));
    EXPECT_EQ(drawnAt(s, 200, 102), Red);
    s->graphics.clear();
    EXPECT_FALSE(s->hitContent({200, 100}));
    EXPECT_FALSE(s->graphics.bounds());
    EXPECT_EQ(drawnAt(s, 200, 100), Black);
}

TEST(Graphics, ChangingTheLineStyleKeepsWhatWasDrawnInTheOldOne) {
    auto s = std::make_shared<Shape>();
    s->graphics.lineStyle(4, 0xff0000);
    s->graphics.moveTo(0, 10);
    s->graphics.lineTo(100, 10);
    s->graphics.lineStyle(4, 0x0000ff);
    // There is no moveTo after the style change, so the pen must still stand at (100, 10).
    s->graphics.lineTo(100, 100);
    EXPECT_EQ(drawnAt(s, 50, 10), Red);
    EXPECT_EQ(drawnAt(s, 100, 50), 0xff0000ffu);
}

TEST(Graphics, TrianglesFillEachTheirOwnAndBadIndicesDrawNothing) {
    auto s = std::make_shared<Shape>();
    s->graphics.beginFill(0xff0000);
    std::vector<Point> v = {{0, 0}, {40, 0}, {0, 40}, {40, 40}};
    s->graphics.drawTriangles(v, {0, 1, 2, 1, 3, 2});
    // The point (35, 35) lies only in the second triangle, since the first ends at x + y = 40.
    EXPECT_TRUE(s->hitContent({35, 35}));
    EXPECT_EQ(drawnAt(s, 35, 35), Red);
    auto bad = std::make_shared<Shape>();
    bad->graphics.beginFill(0xff0000);
    // Index 7 is past the four points.
    bad->graphics.drawTriangles(v, {0, 1, 7});
    EXPECT_FALSE(bad->graphics.bounds());
    EXPECT_FALSE(bad->hitContent({5, 5}));
}

TEST(Graphics, AGradientNeedsALineStyleToColour) {
    auto s = std::make_shared<Shape>();
    s->graphics.lineGradientStyle({{0xff0000, 0x0000ff}, {1, 1}, {0, 255}, gradientBox(1, 1, 0, 0, 0)});
    s->graphics.moveTo(0, 10);
    s->graphics.lineTo(100, 10);
    EXPECT_EQ(drawnAt(s, 50, 10), Black);
    EXPECT_FALSE(s->hitContent({50, 10}));
}

// Repainting trusts a stroke's reach to hold every pixel it paints: each case is painted alone
// and held against it, which must still be tight where nothing reaches past half the width.
TEST(Graphics, AStrokePaintsOnlyInsideItsReach) {
    struct Case {
        const char* name;
        std::function<void(Graphics&)> draw;
        double maxMargin;  // how far the reach may stand beyond what is painted, in pixels
    };
    const Case cases[] = {
        {"round curve", [](Graphics& g) {
             g.lineStyle(30, 0xff0000, 1, CapsStyle::Round, JointStyle::Miter, 10);  // no corner: no mitre
             g.moveTo(60, 200);
             g.cubicCurveTo(120, 40, 240, 360, 300, 200);
         }, 4},
        {"square caps", [](Graphics& g) {
             // A square cap on a diagonal puts a corner 15 * 1.414 = 21.2 units to the left of the
             // start, more than half the width. A reach widened by only 15 would miss it.
             g.lineStyle(30, 0xff0000, 1, CapsStyle::Square);
             g.moveTo(100, 300);
             g.lineTo(300, 100);
         }, 4},
        {"mitred corner", [](Graphics& g) {
             // The corner's half angle is 26.6 degrees, so the mitre is 1 / sin 26.6 = 2.24 times
             // the width, under the limit of 10, and is drawn pointed. The large margin lets the
             // reach be generous where mitres are possible.
             g.lineStyle(20, 0xff0000, 1, CapsStyle::None, JointStyle::Miter, 10);
             g.moveTo(100, 100);
             g.lineTo(200, 300);
             g.lineTo(300, 100);
         }, 200},
        {"bevelled square", [](Graphics& g) {
             g.lineStyle(24, 0xff0000, 1, CapsStyle::Round, JointStyle::Bevel);
             g.drawRect(100, 100, 200, 150);
         }, 4},
        {"hairline", [](Graphics& g) {
             // Width 0 still has to paint a visible line, so the reach cannot be taken from half
             // the width alone.
             g.lineStyle(0, 0xff0000);
             g.moveTo(50, 50);
             g.lineTo(350, 120);
         }, 4},
    };
    for (const Case& c : cases) {
        Graphics g;
        c.draw(g);
        // The scale and the fractional shift put edges between pixels, so partly covered pixels
        // are tested too.
        Matrix m{1.3, 0, 0, 1.3, 7.5, 3.25};
        auto shape = std::make_shared<Shape>();
        shape->graphics = g;
        Sprite holder;
        holder.addChild(shape);
        auto list = drawList(holder, m, masksUnder(holder));
        ASSERT_EQ(list.size(), 1u) << c.name;
        std::optional<Rect> reach = list[0].reach;
        ASSERT_TRUE(reach) << c.name;
        BitmapData painted(600, 600);
        // The shape is drawn with the same matrix as the list was built with; otherwise the two
        // areas could not be compared.
        painted.draw(*shape, m);
        std::optional<Rect> seen;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if (painted.getPixel32(x, y) >> 24) {
                    EXPECT_TRUE(reach->contains({x + 0.5, y + 0.5})) << c.name << " paints (" << x << ", " << y << ")";
                    // Grows a box of whole pixels around what was painted, starting from the first
                    // pixel found.
                    seen = seen ? seen->united({double(x), double(y), 1, 1}) : Rect{double(x), double(y), 1, 1};
                }
        ASSERT_TRUE(seen) << c.name;
        EXPECT_LE(seen->x - reach->x, c.maxMargin) << c.name;
        EXPECT_LE(reach->right() - seen->right(), c.maxMargin) << c.name;
    }
}

}  // namespace
}  // namespace tesk
