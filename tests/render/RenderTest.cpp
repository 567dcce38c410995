// Drawing the display tree: placement, fitting, colour transforms, masks, smoothing, gradients.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "TestRuntime.h"
#include "platform/Bitmap.h"
#include "platform/Shape.h"
#include "platform/render/Renderer.h"

namespace tesk {
namespace {

// Builds small display trees, draws them and probes single pixels, often one on each side of an
// edge, to pin down where things land and in what colour. The fixture's renderer lives for a whole
// test and draws again after changes to the tree, so several tests also check that nothing kept
// from an earlier frame shows up in the next. Others draw a node straight into a bitmap without
// the stage. Exact comparisons are used for flat colours, tolerances where blending rounds.
constexpr std::uint32_t Black = 0xff000000, Red = 0xffff0000, Green = 0xff00ff00, Blue = 0xff0000ff,
                        White = 0xffffffff;

// The offset goes into the path, not into the node, whose own x and y are left alone. Scaling such
// a box therefore works about the shape's origin, not about the box's corner.
std::shared_ptr<Shape> box(double x, double y, double w, double h, std::uint32_t rgb) {
    auto s = std::make_shared<Shape>();
    s->graphics.beginFill(rgb);
    s->graphics.drawRect(x, y, w, h);
    s->graphics.endFill();
    return s;
}

// Shift 16 picks red, 8 green and 0 blue from an ARGB pixel.
int channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xff); }

class RenderTest : public testing::RuntimeTest {
protected:
    Renderer renderer{640, 960};  // the stage at scale 1
    // Draws the whole stage again on each call. To look at more pixels of the same frame, tests
    // read renderer.frame() afterwards instead of calling this twice.
    std::uint32_t drawAt(int x, int y) {
        renderer.draw(stage());
        return renderer.frame().getPixel32(x, y);
    }
};

TEST_F(RenderTest, AMirroredBitmapKeepsItsRightEdgeWhereItIsPlaced) {
    auto bar = std::make_shared<Bitmap>(std::make_shared<BitmapData>(10, 4, Red));
    bar->x = 300;
    // Mirroring about x = 300 sends columns 0 to 9 to the span from 290 to 300, so 299 is the last
    // painted pixel and 300 is already outside.
    bar->scaleX = -1;
    stage().addChild(bar);
    renderer.draw(stage());
    auto& f = renderer.frame();
    EXPECT_EQ(f.getPixel32(299, 1), Red);
    EXPECT_EQ(f.getPixel32(290, 1), Red);
    EXPECT_EQ(f.getPixel32(300, 1), Black);
    EXPECT_EQ(f.getPixel32(289, 1), Black);
}

TEST_F(RenderTest, TheStageIsFittedAndCentredWithContentShowingInTheBands) {
    // The width decides the scale: 720 / 640 = 1.125 is less than 1280 / 960 = 1.33. The stage is
    // then 1080 pixels high, leaving (1280 - 1080) / 2 = 100 on each side.
    Renderer phone(720, 1280);  // scale 1.125, bands of 100 pixels above and below
    stage().addChild(box(0, 0, 640, 960, Red));
    stage().addChild(box(0, -80, 640, 80, Green));  // above the stage
    phone.draw(stage());
    auto& f = phone.frame();
    EXPECT_EQ(f.getPixel32(360, 101), Red);
    EXPECT_EQ(f.getPixel32(360, 1178), Red);
    // The green box from y -80 to 0 covers pixels 10 to 100, so row 50 shows it and row 5 is
    // beyond its top.
    EXPECT_EQ(f.getPixel32(360, 50), Green);
    EXPECT_EQ(f.getPixel32(360, 5), Black);
    EXPECT_EQ(f.getPixel32(360, 1200), Black);
    Point corner = phone.stageFit().toContent({0, 0});
    EXPECT_NEAR(corner.y, -100 / 1.125, 1e-9);
}

TEST_F(RenderTest, HiddenNodesAndSquashedNodesDrawNothing) {
    auto hidden = box(0, 0, 10, 10, Red);
    hidden->visible = false;
    auto flat = box(20, 0, 10, 10, Red);
    // A scale of 0 leaves the box no area, and its matrix cannot be inverted.
    flat->scaleY = 0;
    stage().addChild(hidden);
    stage().addChild(flat);
    EXPECT_EQ(drawAt(5, 5), Black);
    EXPECT_EQ(renderer.frame().getPixel32(25, 0), Black);
}

TEST_F(RenderTest, AlphaAndColourTransformsComposeDownTheTree) {
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    outer->alpha = 0.5;
    outer->colorTransform = ColorTransform{1, 1, 1, 1, 0, 0, 100, 0};  // blue + 100
    inner->colorTransform = ColorTransform{0.5, 1, 1, 1, 0, 0, 0, 0};  // red halved first
    inner->addChild(box(0, 0, 10, 10, White));
    outer->addChild(inner);
    stage().addChild(outer);
    std::uint32_t p = drawAt(5, 5);
    // White -> (128, 255, 255) -> blue clamps at 255 -> at half alpha over black.
    EXPECT_NEAR(channel(p, 16), 64, 2);
    EXPECT_NEAR(channel(p, 8), 128, 2);
    EXPECT_NEAR(channel(p, 0), 128, 2);
    // Offsets colour only what is drawn, not the space around it.
    EXPECT_EQ(renderer.frame().getPixel32(15, 5), Black);
}

TEST_F(RenderTest, RectangleAndNodeMasksCutTheContent) {
    auto byRect = box(0, 0, 100, 10, Red);
    // The rectangle is in the node's own space and keeps only the left half.
    byRect->mask.rect = Rect{0, 0, 50, 10};
    auto byNode = box(0, 20, 100, 10, Green);
    auto mask = box(60, 0, 40, 100, White);  // a sibling on the tree: it only masks
    byNode->mask.node = mask;
    stage().addChild(byRect);
    stage().addChild(byNode);
    stage().addChild(mask);
    renderer.draw(stage());
    auto& f = renderer.frame();
    EXPECT_EQ(f.getPixel32(40, 5), Red);
    EXPECT_EQ(f.getPixel32(60, 5), Black);
    // The mask spans x 60 to 100, so at row 25 pixel 50 is cut and pixel 70 is kept.
    EXPECT_EQ(f.getPixel32(50, 25), Black);
    EXPECT_EQ(f.getPixel32(70, 25), Green);
    EXPECT_EQ(f.getPixel32(70, 50), Black);  // the mask itself is not drawn
}

TEST_F(RenderTest, AnOpaqueBackgroundBitmapLeavesNothingOfTheLastFrame) {
    // Larger than the stage on each side, so the first frame leaves red wherever the second one
    // might fail to clear.
    auto wide = box(-100, -100, 840, 1160, Red);
    stage().addChild(wide);
    EXPECT_EQ(drawAt(5, 5), Red);
    stage().removeChild(*wide);
    auto bg = std::make_shared<Bitmap>(std::make_shared<BitmapData>(100, 100, Blue));
    bg->x = 10;
    bg->scaleX = 2;
    stage().addChild(bg);
    renderer.draw(stage());
    auto& f = renderer.frame();
    // The bitmap now covers x 10 to 210 and y 0 to 100. The black probes lie just left, right and
    // below it, where leftover red would show.
    EXPECT_EQ(f.getPixel32(5, 5), Black);
    EXPECT_EQ(f.getPixel32(10, 5), Blue);
    EXPECT_EQ(f.getPixel32(209, 99), Blue);
    EXPECT_EQ(f.getPixel32(210, 5), Black);
    EXPECT_EQ(f.getPixel32(15, 100), Black);
}

TEST_F(RenderTest, APictureThatStopsBeingOpaqueIsBlendedAgain) {
    stage().addChild(box(0, 0, 10, 10, Green));
    auto data = std::make_shared<BitmapData>(10, 10, Blue);
    stage().addChild(std::make_shared<Bitmap>(data));
    EXPECT_EQ(drawAt(3, 3), Blue);
    // Once drawn as opaque, the picture must be judged again after this write. Treated as still
    // opaque, its clear pixel would replace the green below instead of letting it through.
    data->setPixel32(3, 3, 0);
    EXPECT_EQ(drawAt(3, 3), Green);
    data->pixels()[4] = 0;  // (4, 0) through the raw pixels
    EXPECT_EQ(drawAt(4, 0), Green);
}

TEST_F(RenderTest, SmoothingIsChosenPerBitmap) {
    auto pair = std::make_shared<BitmapData>(2, 1, Black);
    pair->setPixel32(1, 0, White);
    // Both bitmaps share one picture, so the smoothing has to be decided by the node and not by
    // the data.
    auto sharp = std::make_shared<Bitmap>(pair);
    auto smooth = std::make_shared<Bitmap>(pair);
    smooth->smoothing = true;
    for (auto& b : {sharp, smooth}) {
        b->scaleX = b->scaleY = 20;
        stage().addChild(b);
    }
    // Moves the smoothed bitmap below the other, to rows 100 to 119, so each can be probed on its
    // own.
    smooth->y = 100;
    renderer.draw(stage());
    auto& f = renderer.frame();
    EXPECT_EQ(f.getPixel32(19, 5), Black);  // the last column of the black pixel
    // Pixel centre 19.5 falls at 0.975 in the source, between the pixel centres 0.5 and 1.5. That
    // is 47.5 percent towards white, about 121; the range leaves room for other filters.
    int blended = channel(f.getPixel32(19, 105), 0);
    EXPECT_GT(blended, 60);
    EXPECT_LT(blended, 200);
}

TEST_F(RenderTest, AGradientBoxSpans1638Point4UnitsScaled) {
    // Scale 100 / 1638.4 makes the gradient exactly 100 wide, centred at x 50.
    auto s = std::make_shared<Shape>();
    // Without caps the stroke ends at exactly x 150, and it overshoots the gradient's 0 to 100 so
    // that the padding can be seen.
    s->graphics.lineStyle(20, 0, 1, CapsStyle::None);
    s->graphics.lineGradientStyle({{0xff0000, 0x0000ff}, {1, 1}, {0, 255}, gradientBox(100 / 1638.4, 1, 0, 50, 0)});
    s->graphics.moveTo(-50, 10);
    s->graphics.lineTo(150, 10);
    stage().addChild(s);
    renderer.draw(stage());
    auto& f = renderer.frame();
    EXPECT_GT(channel(f.getPixel32(1, 10), 16), 240);
    EXPECT_EQ(f.getPixel32(120, 10), Blue);  // padded beyond the end
    EXPECT_EQ(f.getPixel32(140, 10), Blue);
    // The centre 50.5 is just past halfway, giving red about 126 and blue about 129.
    std::uint32_t mid = f.getPixel32(50, 10);
    EXPECT_NEAR(channel(mid, 16), 128, 4);
    EXPECT_NEAR(channel(mid, 0), 128, 4);
    // Turned a quarter: the gradient runs down instead.
    s->graphics.clear();
    s->graphics.lineStyle(20, 0, 1, CapsStyle::None);
    // Centred on (300, 50), the turned gradient runs from y 0 to 100. The angle is in radians
    // here, unlike a node's rotation, which is in degrees.
    s->graphics.lineGradientStyle({{0xff0000, 0x0000ff}, {1, 1}, {0, 255}, gradientBox(100 / 1638.4, 1, M_PI / 2, 300, 50)});
    s->graphics.moveTo(300, 0);
    s->graphics.lineTo(300, 100);
    renderer.draw(stage());
    // The reference f still names the renderer's frame, so it shows the second drawing.
    EXPECT_GT(channel(f.getPixel32(300, 5), 16), 200);
    EXPECT_GT(channel(f.getPixel32(300, 95), 0), 200);
}

// Red to blue over a span from x 0 to 100; a pixel's centre decides its colour.
TEST_F(RenderTest, AGradientSpreadsAndBlendsAsAsked) {
    struct Case {
        SpreadMethod spread;
        InterpolationMethod blend;
        int x, red, blue;
    };
    // At x 25 the centre 25.5 gives red 255 * 0.745 = 190 and blue 65. Reflect at 125.5 runs back
    // to 74.5, which swaps the two. At 49.5 an even mix of light encodes to 188 in each channel,
    // where plain blending would give about 128.
    const Case cases[] = {
        {SpreadMethod::Pad, InterpolationMethod::Rgb, 25, 190, 65},
        {SpreadMethod::Pad, InterpolationMethod::Rgb, 150, 0, 255},
        {SpreadMethod::Pad, InterpolationMethod::Rgb, -30, 255, 0},
        {SpreadMethod::Repeat, InterpolationMethod::Rgb, 125, 190, 65},   // a quarter into the next round
        {SpreadMethod::Reflect, InterpolationMethod::Rgb, 125, 65, 190},  // a quarter back from the end
        {SpreadMethod::Pad, InterpolationMethod::LinearRgb, 49, 188, 188},  // halfway in linear light
    };
    for (const Case& c : cases) {
        auto s = std::make_shared<Shape>();
        s->graphics.lineStyle(20, 0, 1, CapsStyle::None);
        LinearGradient g{{0xff0000, 0x0000ff}, {1, 1}, {0, 255}, gradientBox(100 / 1638.4, 1, 0, 50, 0)};
        g.spread = c.spread;
        g.interpolation = c.blend;
        s->graphics.lineGradientStyle(g);
        s->graphics.moveTo(-100, 10);
        s->graphics.lineTo(300, 10);
        // The shift brings the probe at x -30 onto the stage, at pixel 70. The stroke then covers
        // 0 to 400, which holds the furthest probe at 250.
        s->x = 100;  // the span from 100 to 200 on the stage
        stage().addChild(s);
        std::uint32_t p = drawAt(100 + c.x, 10);
        EXPECT_NEAR(channel(p, 16), c.red, 3) << int(c.spread) << " at " << c.x;
        EXPECT_NEAR(channel(p, 0), c.blue, 3) << int(c.spread) << " at " << c.x;
        // Takes the shape away so that the next case is drawn alone.
        stage().removeChild(*s);
    }
}

// The tip of a sharp mitred corner lies well past the path's points.
TEST_F(RenderTest, AGradientStrokeReachesTheTipOfAMitredCorner) {
    auto s = std::make_shared<Shape>();
    s->graphics.lineStyle(20, 0, 1, CapsStyle::None, JointStyle::Miter, 10);
    // Both stops are the same green, so the probe tells only whether the stroke was painted there,
    // wherever the gradient lies.
    s->graphics.lineGradientStyle({{0x00ff00, 0x00ff00}, {1, 1}, {0, 255}, gradientBox(1, 1, 0, 0, 0)});
    s->graphics.moveTo(100, 100);
    s->graphics.lineTo(200, 130);
    s->graphics.lineTo(100, 160);
    stage().addChild(s);
    // The corner's half angle has a tangent of 30 / 100, about 16.7 degrees, so the tip is 10 /
    // sin 16.7 = 34.8 past x 200. Pixel 225 is inside it and 240 is beyond. The length is 3.5
    // times the width, below the limit of 10, so the corner is not cut off.
    EXPECT_EQ(drawAt(225, 130), Green);  // the tip is some 35 pixels past the corner
    EXPECT_EQ(renderer.frame().getPixel32(240, 130), Black);
}

TEST_F(RenderTest, DrawingANodeIntoABitmapShowsTheFrameItStandsOn) {
    auto clip = std::make_shared<MovieClip>(define("render_two_frames", R"({
        "frames": 2,
        "art": [ { "rect": [0, 0, 4, 4], "fill": "#ff0000", "frames": 1 },
                 { "rect": [0, 0, 4, 4], "fill": "#0000ff", "frames": 2 } ] })"));
    clip->x = 100;  // its own place is left out
    clip->alpha = 0.1;
    clip->gotoAndStop(2);
    BitmapData picture(8, 8);
    // Only the given matrix places the art, at x 4 to 8. If the clip's own x were used it would
    // fall outside the picture, and its alpha would make the blue fainter.
    picture.draw(*clip, Matrix::translation(4, 0));
    EXPECT_EQ(picture.getPixel32(5, 1), Blue);
    EXPECT_EQ(picture.getPixel32(1, 1), 0u);
    clip->gotoAndStop(1);
    // Without a matrix the art is drawn at the origin.
    picture.draw(*clip);
    EXPECT_EQ(picture.getPixel32(1, 1), Red);
    EXPECT_EQ(picture.getPixel32(5, 1), Blue);  // drawn over what was there
}

TEST_F(RenderTest, ClipArtKeptDrawnFollowsFrameScaleAndTurn) {
    auto clip = std::make_shared<MovieClip>(define("render_kept_art", R"({
        "frames": 2,
        "art": [ { "rect": [0, 0, 10, 10], "fill": "#ff0000", "frames": 1 },
                 { "rect": [0, 0, 10, 10], "fill": "#0000ff", "frames": 2 } ] })"));
    clip->stop();
    clip->x = 100.2;  // lands on the nearest pixel
    clip->y = 100;
    stage().addChild(clip);
    EXPECT_EQ(drawAt(105, 105), Red);
    // The art ends at x 110 once its position is rounded to 100.
    EXPECT_EQ(renderer.frame().getPixel32(111, 105), Black);
    // From here on one thing changes at a time: frame, scale, turn, then frame again. Kept art
    // reused without regard to any of these would fail the probe that follows.
    clip->gotoAndStop(2);
    EXPECT_EQ(drawAt(105, 105), Blue);
    clip->scaleX = 2;
    // Pixel 118 is covered only at double width, when the art spans 100 to 120.
    EXPECT_EQ(drawAt(118, 105), Blue);
    clip->scaleX = 1;
    clip->rotation = 90;  // now from x 90 to 100
    EXPECT_EQ(drawAt(95, 105), Blue);
    EXPECT_EQ(renderer.frame().getPixel32(105, 105), Black);
    // The turn stays while the frame goes back, so the red art kept from the unturned clip must
    // not be reused as it was.
    clip->gotoAndStop(1);
    EXPECT_EQ(drawAt(95, 105), Red);
}

TEST_F(RenderTest, KeptArtIsNeverThatOfAnEarlierDefinition) {
    // Each definition is freed before the next one is made, which may take its place in memory.
    for (const char* color : {"#ff0000", "#0000ff", "#00ff00"}) {
        // The name is the same in each round, so neither it nor the definition's address can tell
        // the kept pictures apart.
        auto clip = std::make_shared<MovieClip>(define(
            "render_redefined", std::string(R"({"art": [ { "rect": [0, 0, 10, 10], "fill": ")") + color + R"(" } ] })"));
        stage().addChild(clip);
        // Reads the colour from the text: position 1 is the first red digit and position 3 the
        // first green one, after the '#'.
        std::uint32_t want = color[1] == 'f' ? Red : color[3] == 'f' ? Green : Blue;
        EXPECT_EQ(drawAt(5, 5), want) << color;
        // The stage lets go of the clip here, and the loop's own pointer goes at the end of the
        // round.
        stage().removeChild(*clip);
    }
}

TEST_F(RenderTest, DrawingARotatedCopyOfANodeIntoABitmap) {
    // A 10 x 2 bar turned a quarter about its origin, the origin put at (5, 5).
    auto bar = box(0, 0, 10, 2, Red);
    BitmapData picture(12, 12);
    // The right-hand matrix applies first: the bar turns about its own origin and is then moved.
    // The point (3.5, 0.5) turns to (-0.5, 3.5) and lands at (4.5, 8.5), the centre of the pixel
    // probed below. In the other order the shift would be turned as well.
    picture.draw(*bar, Matrix::translation(5, 5) * Matrix::compose(0, 0, 1, 1, 90));
    EXPECT_EQ(picture.getPixel32(4, 8), Red);
    EXPECT_EQ(picture.getPixel32(8, 4), 0u);
}

}  // namespace
}  // namespace tesk
