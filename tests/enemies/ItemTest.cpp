// Pick-up items: the start point and side, the flight onto the hero, pause and resume, the fall
// after a cut, and what each restores for the difficulty.
#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "core/tables/OtherParam.h"
#include "enemies/PickupItems.h"

namespace tesk::testing {
namespace {

// Drops items through the fixture, which starts the flight at once, so frames count from the first
// tick with no extra step. While free, the drive calls ResumeMotion each frame; contact or a cut
// undrives the item first, so nothing restarts the old flight. A cut then begins a separate fall
// through TweenRemove.
class Item : public EnemyFixture {
protected:
    static Point bezier(Point a, Point c, Point b, double u) {
        return {(1 - u) * (1 - u) * a.x + 2 * (1 - u) * u * c.x + u * u * b.x,
                (1 - u) * (1 - u) * a.y + 2 * (1 - u) * u * c.y + u * u * b.y};
    }
};

// The start is 150 above the drop, and the curve's middle point lies halfway across and 100 higher
// still. The flight takes 24 frames, so after 12 the item is at (360, 362.5).
TEST_F(Item, FruitRisesAboveTheDropAndFliesOntoTheHero) {
    contactChecks = false;
    auto apple = drop<mc_apple_object>(400, 500);
    EXPECT_EQ(at(*apple), (Point{400, 350}));
    EXPECT_TRUE(apple->m_bHitFlag) << "cuttable from the start";
    ticks(12);
    Point mid = bezier({400, 350}, {360, 250}, {320, 600}, 0.5);
    EXPECT_NEAR(apple->x, mid.x, 1e-9);
    EXPECT_NEAR(apple->y, mid.y, 1e-9);
    ticks(12);
    EXPECT_EQ(at(*apple), (Point{320, 600})) << "0.8 s";
}

// The loop allows 30 frames for a flight of 24, so a missed contact fails the assertion and does
// not hang the test.
TEST_F(Item, TakenByTheHeroItStopsAndHides) {
    auto pear = drop<mc_nashi_object>(200, 500);
    int frames = 0;
    while (itemsTaken == 0 && frames++ < 30) ticks(1);
    ASSERT_EQ(itemsTaken, 1);
    EXPECT_FALSE(pear->m_bHitFlag) << "a taken item cannot also be cut";
    EXPECT_FALSE(pear->visible);
    Point p = at(*pear);
    ticks(10);
    EXPECT_EQ(at(*pear), p);
    EXPECT_TRUE(deletes.empty()) << "items send no delete event";
}

// StopMotion comes before the new position, or the flight would overwrite it. From 380 the fall
// goes right to 740, with its middle point at x 560 and 200 above the start. It lasts 36 frames,
// so 18 give one full turn and the point (560, 455).
TEST_F(Item, CutOnItsWayItFallsOutOnItsSideTurningTwice) {
    contactChecks = false;
    auto orange = drop<mc_orange_object>(400, 500);
    orange->StopMotion();
    orange->x = 380;
    orange->y = 420;
    ASSERT_TRUE(cutItem(*orange));
    EXPECT_FALSE(orange->m_bHitFlag);
    ticks(18);
    Point mid = bezier({380, 420}, {560, 220}, {740, 960}, 0.5);
    EXPECT_NEAR(orange->x, mid.x, 1e-9);
    EXPECT_NEAR(orange->y, mid.y, 1e-9);
    EXPECT_NEAR(orange->rotation, 360, 1e-9);
    ticks(18);
    EXPECT_EQ(at(*orange), (Point{740, 960}));
    EXPECT_DOUBLE_EQ(orange->rotation, 720);
    EXPECT_FALSE(orange->visible);
}

// Meat has no 150 lift. Exactly 320 counts as left and exits at -100, while 320.5 exits at 740.
// The 39 ticks outlast the fall's 36 frames.
TEST_F(Item, MeatStartsOnItsDropPointAndTheSideSplitsAt320) {
    contactChecks = false;
    auto meat = drop<mc_meat_object>(100, 200);
    EXPECT_EQ(at(*meat), (Point{100, 200}));
    cutItem(*meat);
    seconds(1.3);
    EXPECT_DOUBLE_EQ(meat->x, -100);
    struct Case {
        double x, exit;
    } cases[] = {{320, -100}, {320.5, 740}};
    for (auto& c : cases) {
        auto item = drop<mc_onigiri_object>(c.x, 500);
        cutItem(*item);
        seconds(1.3);
        EXPECT_DOUBLE_EQ(item->x, c.exit) << "dropped at " << c.x;
    }
}

// The frames add up to the usual 24: 6 before the pause, 1 in the tick that takes it and 17 after
// the restart. The first free tick adds none.
TEST_F(Item, APauseFreezesTheFlightAndTheFirstFreeFramePlaysItOn) {
    contactChecks = false;
    auto coin = drop<mc_coriv_object>(500, 500);
    ticks(6);
    paused = true;
    ticks(1);
    Point held = at(*coin);
    ticks(300);
    EXPECT_EQ(at(*coin), held);
    paused = false;
    ticks(1);
    EXPECT_EQ(at(*coin), held) << "played again on the first free frame, it moves from the next";
    ticks(17);
    EXPECT_EQ(at(*coin), (Point{320, 600}));
}

// Each table holds pairs of life and score by difficulty. Hard reads the third pair, so fruit
// gives 30 and 300, and Easy reads the first. The difficulty is set before the items are made, and
// the last item gives nothing.
TEST_F(Item, WhatEachRestoresForTheDifficulty) {
    OtherParam::FRUIT_PARAM_ARR = {10, 100, 20, 200, 30, 300};
    OtherParam::ONIGIRI_PARAM_ARR = {40, 400, 50, 500, 60, 600};
    OtherParam::MEAT_PARAM_ARR = {70, 700, 80, 800, 90, 900};
    Global::G_DIFFICULTY_STRING = "Hard";
    struct Case {
        std::shared_ptr<EnemyBase> item;
        int life, score;
    } cases[] = {
        {std::make_shared<mc_apple_object>(0, 0), 30, 300},   {std::make_shared<mc_nashi_object>(0, 0), 30, 300},
        {std::make_shared<mc_orange_object>(0, 0), 30, 300},  {std::make_shared<mc_onigiri_object>(0, 0), 60, 600},
        {std::make_shared<mc_meat_object>(0, 0), 90, 900},    {std::make_shared<mc_coriv_object>(0, 0), 0, 0},
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.item->GetLifeSum(), c.life) << c.item->className();
        EXPECT_EQ(c.item->GetLifeMaxScore(), c.score) << c.item->className();
        EXPECT_DOUBLE_EQ(c.item->GetPercent(), 0);
    }
    Global::G_DIFFICULTY_STRING = "Easy";
    EXPECT_EQ(mc_meat_object(0, 0).GetLifeSum(), 70);
}

}  // namespace
}  // namespace tesk::testing
