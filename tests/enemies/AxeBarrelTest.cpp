// The axe and the barrel from entry to exit: their tweened throws, pause and resume, contact,
// and the barrel's own cut-apart.
#include <gtest/gtest.h>

#include <cmath>

#include "EnemyFixture.h"
#include "core/tables/EnemyParam.h"
#include "enemies/mc_axe_object.h"
#include "enemies/mc_barrel_object.h"

namespace tesk::testing {
namespace {

// Spawns one weapon at a time, lets the fixture's frame drive step it, and compares its place,
// turn and delete events with values worked out by hand. A test either counts frames exactly or
// undrives the member and calls its methods in the battle's order. Tests of a whole flight switch
// contactChecks off first, because otherwise touching the target would end the throw before it
// lands.
class AxeBarrel : public EnemyFixture {
protected:
    // The cast gives null if the kind table names another class, so a wrong table entry shows up
    // at the first use of the pointer.
    std::shared_ptr<mc_axe_object> axe(int entry, double speed) {
        return std::dynamic_pointer_cast<mc_axe_object>(spawnKind(5, entry, speed));
    }
    std::shared_ptr<mc_barrel_object> barrel(int entry, int kind = 3) {
        return std::dynamic_pointer_cast<mc_barrel_object>(spawnKind(kind, entry, 0));
    }
    // Frames after the first step for a time on the tween clock (whole frames, rounded up).
    static int framesFor(double s) { return static_cast<int>(std::ceil(s * 30 - 1e-9)); }
    // A quadratic curve from a to b pulled towards c, with u as the share of the time gone. It
    // recomputes the expected point apart from the tween code.
    static Point bezier(Point a, Point c, Point b, double u) {
        return {(1 - u) * (1 - u) * a.x + 2 * (1 - u) * u * c.x + u * u * b.x,
                (1 - u) * (1 - u) * a.y + 2 * (1 - u) * u * c.y + u * u * b.y};
    }
};

// The first step builds the throw, so 1 tick is added before the count. The rise needs 16.5 frames
// and is seen finished on frame 17; the arc counts from that frame, which is why 7 ticks later u
// is 7 / 13.5 and not 7.5 / 13.5. It lands after 14 frames, and the four turns (1440 degrees) need
// 3 more.
TEST_F(AxeBarrel, AxeFromASideRisesThenArcsOntoTheHeroSpinning) {
    contactChecks = false;
    auto a = axe(1, 50);  // t = 0.55 s
    ASSERT_DOUBLE_EQ(a->width(), 80);
    EXPECT_EQ(at(*a), (Point{-80, 380}));
    ticks(1 + framesFor(0.55));
    EXPECT_NEAR(a->x, 120, 1e-9);
    EXPECT_NEAR(a->y, 80, 1e-9);
    ticks(7);  // 7 of the arc's 13.5 frames
    Point mid = bezier({120, 80}, {220, 180}, {320, 600}, 7.0 / 13.5);
    EXPECT_NEAR(a->x, mid.x, 1e-9);
    EXPECT_NEAR(a->y, mid.y, 1e-9);
    ticks(framesFor(0.45) - 7);
    EXPECT_EQ(at(*a), (Point{320, 600})) << "on the hero at 2t - 0.1";
    EXPECT_LT(a->rotation, 1440);
    ticks(3);
    EXPECT_DOUBLE_EQ(a->rotation, 1440) << "the spin ends 0.1 s later";
}

// The check one tick before landing pins the exact frame. For entry 0 at speed 50 that is the
// first step plus 17 + 14 frames: not there after 31 ticks, there after 32. Entries 8 to 10 spin
// the other way. Rows 9 and 8 at speed 0 have t = 1, giving 1.0 + 0.9 s and 2.0 s.
TEST_F(AxeBarrel, AxeTimesByEntryAndSpeed) {
    // The sides rise for t and then arc for t - 0.1 (2t - 0.1 in all); the top corners arc for 2t.
    struct Case {
        int entry;
        double speed, rise, arc;
        int spin;
    } cases[] = {{0, 50, 0.55, 0.45, 1440}, {10, 50, 0.55, 0.45, -1440}, {2, 50, 0, 1.1, 1440},
                 {8, 50, 0, 1.1, -1440},    {9, 0, 1.0, 0.9, -1440},     {8, 0, 0, 2.0, -1440}};
    contactChecks = false;
    for (auto& c : cases) {
        auto a = axe(c.entry, c.speed);
        ticks(1);
        ticks(framesFor(c.rise) + framesFor(c.arc) - 1);
        EXPECT_NE(at(*a), (Point{320, 600})) << "entry " << c.entry << " speed " << c.speed;
        ticks(1);
        EXPECT_EQ(at(*a), (Point{320, 600})) << "entry " << c.entry << " speed " << c.speed;
        ticks(4);
        EXPECT_DOUBLE_EQ(a->rotation, c.spin) << c.entry;
    }
}

// TweenStop sends the delete event with m_bDamage already down, but it leaves the flight running;
// EnemyAction is what ends it. Undriving first matters, since a driven step would go on calling
// funcEnemyMove.
TEST_F(AxeBarrel, AxeOutOfPlayRunsOnUntilItsFrameTakesItOff) {
    auto a = axe(0, 50);
    contactChecks = false;
    seconds(0.3);
    undrive(*a);
    a->TweenStop();
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_FALSE(deletes[0]);
    Point p = at(*a);
    double turn = a->rotation;
    ticks(3);
    EXPECT_NE(at(*a), p) << "it flies on";
    EXPECT_NE(a->rotation, turn) << "and spins";
    a->EnemyAction();
    EXPECT_EQ(a->parent(), nullptr) << "\"delete\" runs into its frame 3, which takes it off the scene";
    p = at(*a);
    ticks(3);
    EXPECT_EQ(at(*a), p) << "nothing moves it once it is off";
}

// On contact the fixture calls TweenStop and then EnemyAction. The pair must give one event
// between them, or the wave end would count the axe twice.
TEST_F(AxeBarrel, AxeContactReportsOnce) {
    auto a = axe(9, 50);
    seconds(1.2);
    ASSERT_EQ(contacts, 1);
    EXPECT_EQ(deletes.size(), 1u);
    EXPECT_EQ(a->parent(), nullptr);
}

// The held point is read after one paused tick, because the pause takes effect only when the drive
// calls StopMotion. The 27 ticks at the end cover what is left of the 31 frames of flight and the
// 3 extra frames of spin.
TEST_F(AxeBarrel, AxePausedMidThrowLandsLaterOnTheSamePoint) {
    contactChecks = false;
    auto a = axe(0, 50);
    seconds(0.3);
    paused = true;
    ticks(1);
    Point held = at(*a);
    double turn = a->rotation;
    ticks(300);
    EXPECT_EQ(at(*a), held);
    EXPECT_EQ(a->rotation, turn);
    paused = false;
    seconds(0.9);
    EXPECT_EQ(at(*a), (Point{320, 600}));
    EXPECT_DOUBLE_EQ(a->rotation, 1440);
}

// The cut angle is in scene terms while the axe is already turned, so theta + 90 is square across
// its own picture at any moment of the spin. Half A's holder has to take over theta, or the
// picture would jump as the axe is swapped for its halves. The event comes once the halves have
// had time to fall, with m_bDamage down since the cut.
TEST_F(AxeBarrel, AxeCutAtAnyTurnSplitsByItsRotation) {
    contactChecks = false;
    auto a = axe(2, 50);
    seconds(0.4);
    double theta = a->rotation;
    ASSERT_TRUE(cut(*a, theta + 90, 300, 200));  // across the axe as it stands now
    EXPECT_FALSE(a->visible || a->m_bDamage);
    EXPECT_DOUBLE_EQ(a->halves().holderA()->rotation, theta);
    Point p = at(*a);
    ticks(5);
    EXPECT_EQ(at(*a), p) << "the throw stopped with the cut";
    seconds(1.2);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_FALSE(deletes[0]);
}

// The first hop ends halfway between the start and the hero: a barrel 100 wide would start at -50
// and come down at 135. That hop takes 18 frames and the second 21, so 10 + 11 ticks finish it.
// The barrel on the right is checked unstepped, which shows that the start point is set on
// spawning.
TEST_F(AxeBarrel, BarrelHopsOntoTheHero) {
    contactChecks = false;
    auto b = barrel(2);
    double w = b->width();
    double mid = (-w / 2 + 320) / 2;
    EXPECT_EQ(at(*b), (Point{-w / 2, 390}));
    ticks(1 + framesFor(0.6));
    EXPECT_NEAR(b->x, mid, 1e-9);
    EXPECT_NEAR(b->y, 320, 1e-9);
    ticks(10);
    Point on = bezier({mid, 320}, {(mid + 320) / 2, 310}, {320, 600}, 10.0 / 21);
    EXPECT_NEAR(b->x, on.x, 1e-9);
    EXPECT_NEAR(b->y, on.y, 1e-9);
    ticks(11);
    EXPECT_EQ(at(*b), (Point{320, 600})) << "1.3 s after its first step";
    auto right = barrel(8);
    EXPECT_EQ(at(*right), (Point{640 + w / 2, 390}));
}

// The first free tick only restarts the hop, so the point must still be the held one; movement
// shows from the tick after.
TEST_F(AxeBarrel, BarrelPausedInItsFirstHopLandsLaterOnTheSamePoint) {
    contactChecks = false;
    auto b = barrel(8);
    seconds(0.3);
    paused = true;
    ticks(1);
    Point held = at(*b);
    ticks(90);
    EXPECT_EQ(at(*b), held);
    paused = false;
    ticks(1);
    EXPECT_EQ(at(*b), held);
    seconds(1.0);
    EXPECT_EQ(at(*b), (Point{320, 600}));
}

// A free step sets visible to true, so the barrel can stay hidden only because the contact
// undrives it. Unlike the axe it keeps its parent.
TEST_F(AxeBarrel, BarrelContactStopsItAndItHides) {
    auto b = barrel(2);
    seconds(1.5);
    ASSERT_EQ(contacts, 1);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_FALSE(deletes[0]);
    EXPECT_FALSE(b->visible);
    EXPECT_EQ(b->parent(), scene.get()) << "it stays on the scene, hidden";
    Point p = at(*b);
    ticks(10);
    EXPECT_EQ(at(*b), p);
}

// Calling funcEnemyMove by hand does the first step, and StopMotion then fixes the point that the
// halves are measured from. Half A goes 130 left and half B 130 right for both signs of the angle;
// only the turn flips, so at 90 the holders stand at 30 and -30 after 2 ticks.
TEST_F(AxeBarrel, BarrelCutDownTheMiddleThrowsTheHalvesApart) {
    for (double d : {90.0, -90.0}) {
        contactChecks = false;
        auto b = barrel(2, 6);
        b->funcEnemyMove(*target);
        undrive(*b);
        b->StopMotion();
        ASSERT_TRUE(cut(*b, d, 100, 300));  // the swipe's direction does not matter here
        EXPECT_FALSE(b->visible);
        Point p = at(*b);
        auto& h = b->halves();
        double spin = d > 0 ? 15 : -15;
        ticks(2);
        EXPECT_DOUBLE_EQ(h.holderA()->rotation, 2 * spin) << d;
        EXPECT_DOUBLE_EQ(h.holderB()->rotation, -2 * spin) << d;
        seconds(1.2);
        EXPECT_DOUBLE_EQ(h.holderA()->x, p.x - 130);
        EXPECT_DOUBLE_EQ(h.holderB()->x, p.x + 130);
    }
    EXPECT_EQ(deletes.size(), 2u);
}

// The blade goes from x 200 to x 300, so both halves fly right, and they end 40 apart because A
// travels 400 and B 360.
TEST_F(AxeBarrel, BarrelCutLevelThrowsTheHalvesAlongTheSwipe) {
    contactChecks = false;
    auto b = barrel(8);
    b->funcEnemyMove(*target);
    undrive(*b);
    b->StopMotion();
    ASSERT_TRUE(cut(*b, 0, 300, 200));
    Point p = at(*b);
    auto& h = b->halves();
    EXPECT_DOUBLE_EQ(h.holderA()->rotation, 0);
    EXPECT_DOUBLE_EQ(h.holderB()->rotation, 0);
    seconds(1.2);
    EXPECT_DOUBLE_EQ(h.holderA()->x, p.x + 400);
    EXPECT_DOUBLE_EQ(h.holderB()->x, p.x + 360);
    EXPECT_DOUBLE_EQ(h.holderA()->rotation, 0) << "level cuts do not turn";
}

// No tick runs after the cut, so these are the angles the halves start with. Both pictures end up
// turned by -45, but A carries the turn on the child inside its holder and B on the holder itself.
TEST_F(AxeBarrel, BarrelTurnedBandsTurnHalfAsPictureAndHalfBAsHolder) {
    contactChecks = false;
    auto b = barrel(2);
    b->funcEnemyMove(*target);
    undrive(*b);
    ASSERT_TRUE(cut(*b, 45));
    auto& h = b->halves();
    EXPECT_DOUBLE_EQ(h.holderA()->rotation, 0);
    EXPECT_DOUBLE_EQ(h.holderB()->rotation, -45);
    auto pictureA = h.holderA()->getChildAt(0);
    EXPECT_DOUBLE_EQ(pictureA->rotation, -45);
}

// A life of 2 against an attack of 1 leaves 1, so LifeChk is false and DurabilityMove runs in
// place of the exit. The 45 ticks in all outlast the axe's 32 and the barrel's 40.
TEST_F(AxeBarrel, ACutThatDoesNotKillChangesNothing) {
    Global::G_TESK_ATTACK = 1;
    EnemyParam::OBJ_NORMAL_LIFE_ARY.set(2, 2);
    EnemyParam::OBJ_NORMAL_LIFE_ARY.set(3, 2);
    contactChecks = false;
    std::shared_ptr<EnemyBase> members[] = {axe(0, 50), barrel(2)};
    seconds(0.3);
    for (auto& m : members) {
        EXPECT_FALSE(cut(*m));
        EXPECT_TRUE(m->m_bHitFlag && m->m_bDamage && m->visible);
    }
    seconds(1.2);
    for (auto& m : members) EXPECT_EQ(at(*m), (Point{320, 600})) << m->className() << " flew on";
    EXPECT_TRUE(deletes.empty());
}

// The cut barrel is hidden while its halves fall, so clearScene calls ObjDelete on it before
// removing it. The 2 s that follow outlast the fall, and a late event would be counted in a wave
// that is over.
TEST_F(AxeBarrel, TheEndOfTheWaveDuringTheBarrelsFallSilencesIt) {
    contactChecks = false;
    auto b = barrel(2, 7);
    seconds(0.5);
    cut(*b);
    seconds(0.5);
    clearScene();
    seconds(2);
    EXPECT_TRUE(deletes.empty());
}

}  // namespace
}  // namespace tesk::testing
