// The straight throws (arrow, knife) from entry to exit, and the cut-apart of the thrown objects:
// the bands of the swipe angle, the two layouts, the falls and the delete event at their end.
#include <gtest/gtest.h>

#include <cmath>

#include "EnemyFixture.h"
#include "core/tables/EnemyParam.h"
#include "enemies/CutHalves.h"
#include "enemies/mc_arrow_object.h"

namespace tesk::testing {
namespace {

// Throws objects from numbered entries, advances the scene tick by tick, and compares position,
// rotation and reports with figures worked out beforehand. The fixture's deletes and contacts
// gather what the objects report, so a test that throws in a loop has to empty them before each
// pass. Tests that watch only the flight or the cut switch contactChecks off, since contact would
// end the throw. An arrow must have turned to its course before a cut is checked, because the band
// depends on the swipe angle less the object's rotation.
class Thrown : public EnemyFixture {
protected:
    // Gives null if the spawned object is not an mc_arrow_object.
    std::shared_ptr<mc_arrow_object> arrow(int entry, double speed = 12, int kind = 1) {
        return std::dynamic_pointer_cast<mc_arrow_object>(spawnKind(kind, entry, speed));
    }
};

// A swipe and its reverse lie on one line and share a band: -101 is the line of 79 and falls in
// band 3 with 45, while 159 is the line of -21 and falls in band 4 with -45. Fractions between the
// whole-degree limits, such as 20.5 and 79.5, get band 5. Angles beyond a full turn are brought
// back first, so 405 counts as 45.
TEST(CutBands, SwipeAngleRelativeToTheObjectPicksTheBand) {
    struct Case {
        double angle, rotation;
        int band;
    } cases[] = {
        {90, 0, 1},  {-80, 0, 1},   {100, 0, 1},  {0, 0, 2},     {170, 0, 2},  {-170, 0, 2},
        {20, 0, 2},  {45, 0, 3},    {-101, 0, 3}, {-45, 0, 4},   {159, 0, 4},  {20.5, 0, 5},
        {-100.4, 0, 5}, {79.5, 0, 5}, {135, 45, 1}, {405, 0, 3}, {-270, 0, 1}, {180, 0, 2},
    };
    for (auto& c : cases)
        EXPECT_EQ(CutHalves::Band(CutHalves::Relative(c.angle, c.rotation)), c.band)
            << c.angle << " on an object turned " << c.rotation;
    EXPECT_DOUBLE_EQ(CutHalves::Relative(-180, 0), 180) << "d lies in (-180, 180]";
}

TEST_F(Thrown, FacesItsFixedTargetAndFliesStraightAtIt) {
    auto a = arrow(10);
    double w = a->width();
    ASSERT_NEAR(a->x, 640 + w, 0.01);
    ASSERT_NEAR(a->y, 320, 0.01);
    contactChecks = false;
    ticks(1);
    // The target lies left of the start, so atan alone gives the opposite direction. With w left
    // out, 280 / -320 gives about -41.2 degrees, and 180 more gives 138.8, down and to the left.
    double expected = std::atan(280 / (320 - (640 + w))) * 180 / M_PI + 180;
    EXPECT_NEAR(a->rotation, expected, 1e-9);
    target->x = 100;  // later moves of the target are not followed
    ticks(1);
    // Two ticks make 24 px only if the first one moves the arrow as well as turning it.
    EXPECT_NEAR(std::hypot(a->x - (640 + w), a->y - 320), 24, 1e-9) << "12 px a step";
    ticks(100);
    EXPECT_NEAR(a->x, 320, 1e-9);
    EXPECT_NEAR(a->y, 600, 1e-9);
    ticks(5);
    EXPECT_NEAR(a->x, 320, 1e-9) << "it never overshoots";
    target->x = 320;
    auto left = arrow(0);
    double lw = left->width();
    ticks(1);
    EXPECT_NEAR(left->rotation, std::atan(280 / (320 + lw)) * 180 / M_PI, 1e-9);
}

TEST_F(Thrown, TopCentreFliesStraightDownAndTheLastStepIsShort) {
    auto a = arrow(5);
    ticks(1);
    EXPECT_DOUBLE_EQ(a->rotation, 90);
    double y0 = a->y;
    ticks(1);
    EXPECT_DOUBLE_EQ(a->y - y0, 12);
    EXPECT_DOUBLE_EQ(a->x, 320);
    a->y = 0;  // stand it 5 px short of a target on its path
    auto near = arrow(0, 12);
    undrive(*near);
    near->funcEnemyMove(*target);  // aims at (320, 600)
    Point before = at(*near);
    // Keeps the position from before the last move. With the width left out, the path from (0,
    // 320) is about 425.2 px: 35 steps of 12 cover 420 and the last one 5.2.
    for (int i = 0; i < 100 && at(*near) != Point{320, 600}; ++i) {
        before = at(*near);
        near->funcEnemyMove(*target);
    }
    EXPECT_LE(std::hypot(320 - before.x, 600 - before.y), 12);
    EXPECT_EQ(at(*near), (Point{320, 600}));
}

TEST_F(Thrown, ContactReportsAtOnceAndItHides) {
    for (int kind : {1, 2}) {
        deletes.clear();
        contacts = 0;
        auto a = arrow(5, 20, kind);
        int frames = 0;
        while (contacts == 0 && frames++ < 90) ticks(1);
        ASSERT_EQ(contacts, 1) << kind;
        ASSERT_EQ(deletes.size(), 1u);
        EXPECT_FALSE(deletes[0]);
        EXPECT_FALSE(a->m_bHitFlag || a->m_bDamage);
        ticks(14);
        EXPECT_FALSE(a->visible) << "\"delete\" ends hidden, kind " << kind;
        EXPECT_EQ(deletes.size(), 1u);
    }
}

TEST_F(Thrown, AStraightDownThrowThatMissesLeavesPlayBelowTheScreen) {
    target->x = 100;  // nowhere near the column of entry 6
    auto a = arrow(6, 30);
    seconds(2);
    ASSERT_EQ(deletes.size(), 1u) << "it does not rest in play at the bottom";
    EXPECT_FALSE(deletes[0]);
    EXPECT_FALSE(a->m_bHitFlag);
    EXPECT_GT(a->y, 960 + a->height()) << "out of sight";
    EXPECT_EQ(contacts, 0);
}

TEST_F(Thrown, LethalCutDropsTwoHalvesThatReportWhenTheSecondHasFallen) {
    auto a = arrow(5);
    contactChecks = false;
    seconds(0.5);
    // Here d is 180 - 90 = 90. The swipe's x values, 200 and then 100, differ, and the halves
    // drift to the right.
    ASSERT_TRUE(cut(*a, 180, 200, 100));  // across the arrow (it faces 90): band 1
    EXPECT_FALSE(a->visible);
    EXPECT_FALSE(a->m_bDamage || a->m_bHitFlag);
    auto& h = a->halves();
    ASSERT_TRUE(h.holderA() && h.holderB());
    int ia = scene->getChildIndex(*h.holderA()), ib = scene->getChildIndex(*h.holderB()), ic = scene->getChildIndex(*a);
    EXPECT_EQ(ib, ia + 1);
    EXPECT_EQ(ic, ib + 1) << "A, B, then the arrow";
    EXPECT_DOUBLE_EQ(h.holderA()->rotation, 90);
    EXPECT_DOUBLE_EQ(h.holderB()->y, a->y + 14) << "across: B half a height lower";
    double x0 = a->x;
    ticks(3);
    EXPECT_DOUBLE_EQ(h.holderA()->rotation, 90 - 45) << "-15 degrees a step";
    EXPECT_DOUBLE_EQ(h.holderB()->rotation, 90 + 45);
    seconds(1.2);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_FALSE(deletes[0]);
    EXPECT_DOUBLE_EQ(h.holderA()->x, x0 + 550) << "toward the swipe";
    EXPECT_DOUBLE_EQ(h.holderB()->x, x0 + 410);
    EXPECT_DOUBLE_EQ(h.holderB()->y, 1280);
    EXPECT_FALSE(h.holderA()->visible || h.holderB()->visible);
}

TEST_F(Thrown, SwipeAlongTheArrowLeavesThePictureWholeAndAStillSwipeGoesLeft) {
    auto a = arrow(5);
    contactChecks = false;
    seconds(0.5);
    ASSERT_TRUE(cut(*a, 90 + 170, 100, 100));  // d = 170: along; lastX == prevX: left
    auto& h = a->halves();
    EXPECT_EQ(at(*h.holderA()), at(*a));
    EXPECT_EQ(at(*h.holderB()), at(*a));
    double x0 = a->x;
    seconds(1.3);
    EXPECT_DOUBLE_EQ(h.holderA()->x, x0 - 550);
    EXPECT_DOUBLE_EQ(h.holderB()->x, x0 - 410);
}

TEST_F(Thrown, TurnedBandsTurnTheHalves) {
    // Here turn is what both halves add to the arrow's 90 degrees: band 3 brings them to 45 and
    // band 4 to 135, while bands 5 and 1 leave them at 90. No tick follows the cut, so the spin of
    // the fall does not show yet.
    struct Case {
        double d, turn;
    } cases[] = {{45, -45}, {-45, 45}, {20.5, 0}, {-80, 0}};
    for (auto& c : cases) {
        auto a = arrow(5);
        a->funcEnemyMove(*target);
        undrive(*a);
        ASSERT_TRUE(cut(*a, 90 + c.d));
        EXPECT_DOUBLE_EQ(a->halves().holderA()->rotation, 90 + c.turn) << "d " << c.d;
        EXPECT_DOUBLE_EQ(a->halves().holderB()->rotation, 90 + c.turn) << "d " << c.d;
    }
}

TEST_F(Thrown, TheEndOfTheWaveDuringTheFallsSilencesThem) {
    auto a = arrow(5);
    contactChecks = false;
    seconds(0.5);
    cut(*a);
    seconds(0.5);
    clearScene();
    EXPECT_EQ(a->halves().holderA(), nullptr);
    EXPECT_EQ(scene->numChildren(), 2u) << "only the hero and the target stay";
    seconds(2);
    EXPECT_TRUE(deletes.empty());
}

TEST_F(Thrown, ACutThatDoesNotKillLetsItFlyOn) {
    Global::G_TESK_ATTACK = 1;
    // With attack 1 against life 2, the first cut leaves 1 and returns false, and the second
    // brings it to 0 and returns true.
    EnemyParam::OBJ_NORMAL_LIFE_ARY.set(1, 2);
    auto a = arrow(5);
    contactChecks = false;
    ticks(2);
    EXPECT_FALSE(cut(*a));
    double y = a->y;
    ticks(1);
    EXPECT_GT(a->y, y);
    EXPECT_TRUE(a->m_bHitFlag);
    EXPECT_TRUE(cut(*a));
}

TEST_F(Thrown, AnEntryOutsideTheElevenStaysOnFrameOneAndStaysVisibleAfterContact) {
    // Entries 0 to 10 are the eleven, so 11 is the first one outside.
    auto a = arrow(11, 40);
    EXPECT_EQ(at(*a), (Point{0, 0}));
    EXPECT_EQ(a->currentFrame(), 1);
    int frames = 0;
    while (contacts == 0 && frames++ < 90) ticks(1);
    ASSERT_EQ(contacts, 1) << "it still flies at the hero";
    ticks(5);
    EXPECT_TRUE(a->visible);
    EXPECT_EQ(deletes.size(), 1u);
}

}  // namespace
}  // namespace tesk::testing
