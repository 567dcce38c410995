// The swipe trail and its stroke clock: the tapering ribbon drawn from the last ten pointer
// positions, the gap left over `dammy`, and the fifth 100 ms tick that ends a stroke.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TestRuntime.h"
#include "battle/Gosenfu.h"
#include "battle/SlashEffect.h"

namespace tesk::testing {
namespace {

// The hero stands between two plain sprites, so his child index starts at 1 and a trail inserted
// at the wrong depth shows up in the indices. SlashEffect is handed the scene but never the hero
// himself, who is marked by his name, "tesk".
class SwipeTrailTest : public RuntimeTest {
protected:
    Scope scope;
    std::shared_ptr<Sprite> scene = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> hero = std::make_shared<Sprite>();

    void SetUp() override {
        stage().addChild(scene);
        scene->addChild(std::make_shared<Sprite>());
        hero->name = "tesk";
        scene->addChild(hero);
        scene->addChild(std::make_shared<Sprite>());
    }

    // Strokes of width 1 or less are left out, so the result holds just the ribbon's body, in
    // drawing order from tail to head.
    static std::vector<double> strokeWidths(const Gosenfu& trail) {
        std::vector<double> widths;
        for (auto& item : trail.graphics.items())
            if (item.stroke && item.stroke->width > 1) widths.push_back(item.stroke->width);
        return widths;
    }
    static int fills(const Gosenfu& trail) {
        int n = 0;
        for (auto& item : trail.graphics.items()) n += item.fill.has_value();
        return n;
    }
};

TEST_F(SwipeTrailTest, TenPointsTaperFromTheTailToTheFinger) {
    Gosenfu trail(scope);
    for (int i = 0; i < 10; ++i) trail.drawFrame({100.0 + 30 * i, 400.0 + 10 * i});
    auto widths = strokeWidths(trail);
    // Each width is 3.3 x k - 0.24 for k from 3 to 9, where 3.3 is 55 x 0.6 / 10: the first is 9.9
    // - 0.24 = 9.66, the last 29.7 - 0.24 = 29.46.
    const double expected[] = {9.66, 12.96, 16.26, 19.56, 22.86, 26.16, 29.46};
    ASSERT_EQ(widths.size(), std::size(expected)) << "the tail's line, then the curves; the head is a triangle";
    for (std::size_t i = 0; i < widths.size(); ++i) EXPECT_NEAR(widths[i], expected[i], 0.01) << i;
    EXPECT_EQ(fills(trail), 2) << "a pointed tail and head";
    // The head's base is as wide as the last segment: 55 x 9/10 x 0.6.
    const GraphicsItem* head = nullptr;
    // The loop runs on to the last filled item, because the tail is filled too and is drawn before
    // the head.
    for (auto& item : trail.graphics.items())
        if (item.fill) head = &item;
    ASSERT_NE(head, nullptr);
    Point a = head->path[1].to, b = head->path[2].to;  // after the pen's own move
    EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y), 29.7, 0.01);
}

TEST_F(SwipeTrailTest, TheFirstFramesDrawNothingThenOnlyTheHead) {
    Gosenfu trail(scope);
    trail.drawFrame({100, 100});
    trail.drawFrame({140, 120});
    EXPECT_TRUE(trail.graphics.items().empty());
    // The third position is the first that gives anything to draw: one fill, and no stroke wide
    // enough for strokeWidths.
    trail.drawFrame({180, 140});
    EXPECT_EQ(fills(trail), 1);
    EXPECT_TRUE(strokeWidths(trail).empty());
}

TEST_F(SwipeTrailTest, AStillFingerDrawsTheTrailIntoItself) {
    Gosenfu trail(scope);
    for (int i = 0; i < 10; ++i) trail.drawFrame({100.0 + 30 * i, 400});
    // Ten more frames on one spot push out all the earlier positions, since the trail keeps ten at
    // most. The widest stroke is about 29.5, so a bound of 40 has room for the caps but not for
    // any leftover of the 270 px sweep.
    for (int i = 0; i < 10; ++i) trail.drawFrame({400, 400});
    EXPECT_EQ(trail.points().size(), 10u);
    auto bounds = trail.graphics.bounds();
    ASSERT_TRUE(bounds);
    EXPECT_LT(bounds->width, 40) << "only the round caps around the finger are left";
    EXPECT_LT(std::abs(bounds->x + bounds->width / 2 - 400), 1);
}

TEST_F(SwipeTrailTest, SegmentsStartingOverDammyLeaveAGap) {
    auto dammy = std::make_shared<Shape>();
    dammy->name = "dammy";
    dammy->graphics.beginFill(0);
    dammy->graphics.drawRect(0, 0, 100, 200);
    dammy->graphics.endFill();
    // Even hidden, the shape opens the gap: its drawn rectangle counts, not its visibility.
    dammy->visible = false;
    scene->addChild(dammy);
    auto trail = std::make_shared<Gosenfu>(scope);
    scene->addChild(trail);
    for (int i = 0; i < 10; ++i) trail->drawFrame({20.0 + 30 * i, 100});
    auto widths = strokeWidths(*trail);
    // Midpoints lie at x 35, 65, 95, 125, ...: the segments drawn from the first three leave a gap,
    // the tail's among them.
    ASSERT_EQ(widths.size(), 4u);
    // 19.56 is the fourth width of the taper test, so the strokes after the gap keep the widths of
    // their places in the trail instead of tapering afresh.
    EXPECT_NEAR(widths[0], 19.56, 0.01);
    EXPECT_EQ(fills(*trail), 1);
}

TEST_F(SwipeTrailTest, TheFifthTickEndsAStrokeAndARearmKeepsTheClocksBeat) {
    SlashEffect slash(*scene, scope);
    slash.touchPosSet(100, 100);
    int endedAt = 0;
    for (int f = 1; f <= 20 && !endedAt; ++f) {
        ticks(1);
        if (slash.DisMovePos(0, 0)) endedAt = f;
    }
    EXPECT_EQ(endedAt, 15) << "500 ms after the press";
    EXPECT_TRUE(slash.gosenfu()->moveFlag);
    slash.PosReset();
    EXPECT_FALSE(slash.deleteFlag);
    EXPECT_EQ(slash.gosenfu()->parent(), nullptr);

    slash.touchPosSet(100, 100);
    ticks(7);
    slash.touchPosSet(200, 100);  // a re-arm: the count restarts, the beat goes on
    int sinceRearm = 0;
    for (int f = 1; f <= 20 && !sinceRearm; ++f) {
        ticks(1);
        if (slash.DisMovePos(0, 0)) sinceRearm = f;
    }
    // The first tick after a re-arm comes within 100 ms, wherever the beat stands, so the fifth
    // comes 400 to 500 ms later: 12 to 15 frames at 30 a second.
    EXPECT_GE(sinceRearm, 12);
    EXPECT_LE(sinceRearm, 15);
}

TEST_F(SwipeTrailTest, ACountThatPassesFiveBetweenTwoAsksDoesNotEndTheStroke) {
    SlashEffect slash(*scene, scope);
    slash.touchPosSet(100, 100);
    // The count stands at five only from frame 15 to frame 17. A caller that doesn't ask in those
    // frames misses the end, so DisMovePos has to be asked every frame.
    ticks(19);  // six ticks
    EXPECT_EQ(slash.tickCount(), 6);
    EXPECT_FALSE(slash.DisMovePos(0, 0));
}

TEST_F(SwipeTrailTest, TheTrailLiesStraightBelowTheHeroAlsoAfterARearm) {
    SlashEffect slash(*scene, scope);
    slash.touchPosSet(100, 100);
    EXPECT_EQ(scene->getChildIndex(*slash.gosenfu()), scene->getChildIndex(*hero) - 1);
    // On a re-arm the trail is already a child, and moving it can shift the hero's index. The
    // count of 4 below shows that no second trail was added.
    slash.touchPosSet(200, 100);
    EXPECT_EQ(scene->getChildIndex(*slash.gosenfu()), scene->getChildIndex(*hero) - 1);
    EXPECT_EQ(scene->numChildren(), 4u);
}

TEST_F(SwipeTrailTest, TheTrailDrawsThePointerEachFrameUntilReset) {
    SlashEffect slash(*scene, scope);
    slash.touchPosSet(0, 0);
    // The pointer is moved away from the pressed point to show that the positions come from the
    // input on each frame, and that the press itself adds none.
    rt->input().move(100, 200);
    ticks(3);
    EXPECT_EQ(slash.gosenfu()->points().size(), 3u);
    EXPECT_EQ(slash.gosenfu()->points().back(), (Point{100, 200}));
    slash.PosReset();
    ticks(2);
    EXPECT_TRUE(slash.gosenfu()->points().empty());
    EXPECT_TRUE(slash.gosenfu()->graphics.items().empty());
}

}  // namespace
}  // namespace tesk::testing
