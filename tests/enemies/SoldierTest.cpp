// Soldiers from entry to exit on the virtual clock: the approach legs, contact, recoil, defeat
// and its fly-off, pause and resume, and the delete event the wave end waits for.
#include <gtest/gtest.h>

#include <cmath>

#include "EnemyFixture.h"
#include "core/tables/EnemyParam.h"
#include "enemies/SoldierBase.h"

namespace tesk::testing {
namespace {

// Runs soldiers along their entry paths and checks where they stand and which flags are up at set
// times. The first funcEnemyMove builds the whole approach, which then plays by itself; undriving
// the soldier afterwards lets it finish without contact. m_bHitFlag says it can be cut, m_bDamage
// that it is in play or harmful, and the delete event is expected with m_bDamage down. The lives
// of 1 and 3 set here must be in the tables before a soldier is spawned.
class Soldier : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        Global::G_TESK_ATTACK = 1;
        for (int row = 0; row < 5; ++row) {
            EnemyParam::E_NORMAL_LIFE_ARY.set(row, 1);
            EnemyParam::E_P_NORMAL_LIFE_ARY.set(row, 3);
        }
    }
    static void expectAt(const DisplayObject& d, Point p, const char* what) {
        EXPECT_NEAR(d.x, p.x, 0.01) << what;
        EXPECT_NEAR(d.y, p.y, 0.01) << what;
    }
};

// The values follow 1 - 0.009 x speed: 50 gives 1 - 0.45 = 0.55. The result is not clamped, so a
// speed of 127 gives a time below zero that the approach has to cope with.
TEST(SoldierTime, BaseTimeFollowsTheSpeed) {
    struct Case {
        double speed, seconds;
    } cases[] = {{0, 1.0}, {20, 0.82}, {50, 0.55}, {60, 0.46}, {100, 0.1}, {-128, 2.152}, {127, -0.143}};
    for (auto& c : cases) EXPECT_NEAR(SoldierBase::BaseTime(c.speed), c.seconds, 1e-9) << c.speed;
}

// The soldier is not cuttable until its first step. The lunge takes T - 0.2 = 0.35 s and starts
// from the turn point, so the whole approach ends at 0.9 s.
TEST_F(Soldier, SideRunReachesTheTurnPointThenLungesBesideTheHero) {
    auto s = spawnKind(0, 0, 50);  // T = 0.55 s
    EXPECT_NEAR(s->y, 500, 0.01);
    EXPECT_LT(s->scaleX, 0) << "enters on the left facing right";
    EXPECT_FALSE(s->m_bHitFlag);
    ticks(1);  // the first move step builds the motion
    EXPECT_TRUE(s->m_bHitFlag && s->m_bDamage);
    undrive(*s);  // no contact: see where it stands
    seconds(0.55);
    expectAt(*s, {120, 240}, "turn point at T");
    EXPECT_EQ(s->currentLabel(), "attack");
    seconds(0.35);
    expectAt(*s, {320 - 100, 600}, "beside the hero at 2T - 0.2");
}

// Side entries stop 100 short of the hero on their own side, and the corner entries 11 and 12
// reach him. Entries 13 and 14 stop 75 to either side at y 780, and 15 and 16 end under him at
// 800. Each soldier stays cuttable and harmful there, as it has met nothing.
TEST_F(Soldier, EveryEntryEndsBesideOrAtTheHero) {
    struct Case {
        int entry;
        Point end;
    } cases[] = {{0, {220, 600}},  {1, {220, 600}}, {2, {220, 600}},  {3, {220, 600}},  {7, {420, 600}},
                 {8, {420, 600}},  {9, {420, 600}}, {10, {420, 600}}, {11, {320, 600}}, {12, {320, 600}},
                 {13, {395, 780}}, {14, {245, 780}}, {15, {320, 800}}, {16, {320, 800}}};
    for (auto& c : cases) {
        auto s = spawnKind(0, c.entry, 0);  // T = 1 s: every approach is over within 3 s
        undrive(*s);  // no contact: let it finish its approach
        s->funcEnemyMove(*target);
        seconds(3);
        expectAt(*s, c.end, ("entry " + std::to_string(c.entry)).c_str());
        EXPECT_EQ(s->currentLabel(), "attack") << c.entry;
        EXPECT_TRUE(s->m_bHitFlag && s->m_bDamage) << c.entry;
    }
}

// Three stages follow one another: a fall of 0.4 s, a squash of 0.2 s that also sinks it by 20,
// and a leap of 0.7 s. Checking scaleY at the end shows that the squash has been undone.
TEST_F(Soldier, DropAndLeapBecomesCuttableAfterTheSquash) {
    auto s = spawnKind(0, 15, 0);  // T = 1 s
    undrive(*s);
    s->funcEnemyMove(*target);
    seconds(0.4);
    expectAt(*s, {90, 780}, "the fall ends at 0.4 s");
    EXPECT_EQ(s->currentLabel(), "charge");
    EXPECT_FALSE(s->m_bHitFlag);
    seconds(0.2);
    EXPECT_TRUE(s->m_bHitFlag && s->m_bDamage) << "cuttable from 0.6 s";
    EXPECT_NEAR(s->y, 800, 0.01);
    seconds(0.7);
    expectAt(*s, {320, 800}, "the leap ends at 1.3 s");
    EXPECT_DOUBLE_EQ(s->scaleY, 1);
}

// At 20 times its size the target reaches 1200 to each side and 1400 up and down, so the boxes
// overlap all along. The contact can then be held back only by the flags, which go up one after
// the other: cuttable first, harmful later.
TEST_F(Soldier, BottomRunCannotBeCutEarlyNorHurtBeforeItsAttack) {
    auto s = spawnKind(0, 13, 0);
    target->x = 0;  // the box reaches the soldier's path: contact is up to the flags
    target->y = 780;
    target->scaleX = target->scaleY = 20;
    ticks(1);
    EXPECT_EQ(scene->getChildIndex(*s) + 1, scene->getChildIndex(*hero)) << "just below the hero";
    seconds(0.45);
    EXPECT_FALSE(s->m_bHitFlag);
    seconds(0.1);
    EXPECT_TRUE(s->m_bHitFlag);
    EXPECT_FALSE(s->m_bDamage);
    EXPECT_EQ(contacts, 0);
    seconds(0.35);
    EXPECT_EQ(contacts, 1) << "harmful from 0.85 s";
}

// m_bDamage has to be down before the event goes out because the listener reads it on arrival. The
// contact also undrives the soldier, otherwise the next free step would make it visible again.
TEST_F(Soldier, ContactReportsAtOnceAndTheStrikeEndsHidden) {
    auto s = spawnKind(0, 3, 50);  // top lunge: T + 0.2 = 0.75 s onto the hero
    int frames = 0;
    while (contacts == 0 && frames++ < 60) ticks(1);
    ASSERT_EQ(contacts, 1);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_FALSE(deletes[0]) << "m_bDamage is down before the event";
    EXPECT_FALSE(s->m_bHitFlag);
    EXPECT_EQ(s->currentLabel(), "attack");
    ticks(10);
    EXPECT_FALSE(s->visible) << "the strike ends on a hiding frame";
    EXPECT_EQ(deletes.size(), 1u);
}

// A cut soldier keeps m_bDamage up until the fly-off ends, so the wave cannot finish while it is
// still on show. The shrink has to keep the sign of scaleX: going from -1 to 0.9 would turn the
// soldier round in the air.
TEST_F(Soldier, LethalCutFliesOffAndReportsAtItsEnd) {
    auto s = spawnKind(0, 0, 50);
    seconds(0.3);
    ASSERT_TRUE(cut(*s));
    EXPECT_FALSE(s->m_bHitFlag);
    EXPECT_TRUE(s->m_bDamage) << "still in play while it flies off";
    EXPECT_EQ(s->currentLabel(), "defeat");
    double y = s->y;
    ticks(4);  // the 0.1 s delay has run: the fly-off has started
    EXPECT_DOUBLE_EQ(s->scaleX, -0.9) << "a mirrored soldier shrinks too";
    EXPECT_DOUBLE_EQ(s->scaleY, 0.9);
    EXPECT_TRUE(deletes.empty());
    seconds(0.5);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_FALSE(deletes[0]);
    EXPECT_FALSE(s->visible);
    expectAt(*s, {-100, y}, "episode 1 exits left at -100");
}

// Stopping the motion before setting x keeps the approach from moving it again. Exactly 320 goes
// left and 320.5 right. Episode 1 exits 100 past the edge of a 640 wide screen, episode 2 200 past
// it and episode 4 260.
TEST_F(Soldier, FlyOffSideAndDistanceByClass) {
    struct Case {
        int episode;
        double x, exit;
    } cases[] = {{1, 320, -100}, {1, 320.5, 740}, {2, 320, -200}, {4, 400, 900}};
    for (auto& c : cases) {
        Global::G_STORY_EPISODES = c.episode;
        auto s = spawnKind(0, 0, 50);
        s->funcEnemyMove(*target);
        undrive(*s);
        s->StopMotion();
        s->x = c.x;
        ASSERT_TRUE(cut(*s));
        seconds(0.7);
        EXPECT_NEAR(s->x, c.exit, 0.01) << "episode " << c.episode << " from x " << c.x;
    }
}

// Life 3 goes to 2 and then 1, and the third cut ends it. cut() also returns false while
// m_bHitFlag is down, so the test must wait for the flag before striking again or a hit would not
// count. The drive keeps calling funcEnemyMove during the recoil, and those calls must not restart
// the approach.
TEST_F(Soldier, RedSoldierRecoilsUntilItsLifeRunsOut) {
    Global::G_STORY_EPISODES = 3;
    auto s = spawnKind(8, 0, 20);  // life 3, attack 1
    seconds(0.3);
    for (int hit = 1; hit <= 2; ++hit) {
        Point before = at(*s);
        EXPECT_FALSE(cut(*s)) << "cut " << hit;
        EXPECT_FALSE(s->m_bHitFlag);
        EXPECT_EQ(s->currentLabel(), "DuMove");
        ticks(5);
        EXPECT_EQ(at(*s), before) << "the approach waits during the recoil";
        int frames = 0;
        while (!s->m_bHitFlag && frames++ < 60) ticks(1);
        EXPECT_TRUE(s->m_bHitFlag) << "cuttable again after the recoil";
        EXPECT_EQ(s->currentLabel(), "red");
        ticks(2);
        EXPECT_NE(at(*s), before) << "and goes on from where it stood";
    }
    EXPECT_TRUE(cut(*s));
    EXPECT_EQ(s->currentLabel(), "defeat_red");
}

// Coming out of the recoil, the soldier has to choose its label by its red flag; this is the
// normal side of that choice.
TEST_F(Soldier, NormalSoldierThatOutlastsACutKeepsItsNormalLabels) {
    EnemyParam::E_NORMAL_LIFE_ARY.set(0, 2);
    auto s = spawnKind(0, 0, 50);
    seconds(0.2);
    EXPECT_FALSE(cut(*s));
    int frames = 0;
    while (!s->m_bHitFlag && frames++ < 60) ticks(1);
    EXPECT_EQ(s->currentLabel(), "normal");
    EXPECT_TRUE(cut(*s));
    EXPECT_EQ(s->currentLabel(), "defeat");
}

// After 0.7 s the run to the turn point (0.55 s) is over and the lunge is under way, so the pause
// has to hold the second leg and not replay the first. Ten seconds of pause must not count towards
// it.
TEST_F(Soldier, PauseDuringTheLungeResumesFromTheSamePoint) {
    contactChecks = false;
    auto s = spawnKind(0, 0, 50);
    seconds(0.7);  // in the lunge
    paused = true;
    ticks(1);
    Point held = at(*s);
    ticks(300);
    EXPECT_EQ(at(*s), held);
    paused = false;
    ticks(1);
    EXPECT_EQ(at(*s), held) << "the restart comes with the first free step";
    ticks(1);
    EXPECT_NE(at(*s), held);
    seconds(0.3);
    expectAt(*s, {220, 600}, "the lunge ends where it would have");
}

// The end of the recoil runs on its own clock and brings the flag back during the pause, but the
// approach stays still. Two free ticks are needed, one to restart it and one to move.
TEST_F(Soldier, PausedDuringItsRecoilItIsCuttableAgainAtTheEndOfIt) {
    EnemyParam::E_NORMAL_LIFE_ARY.set(0, 2);
    auto s = spawnKind(0, 0, 50);
    seconds(0.2);
    cut(*s);
    paused = true;
    seconds(2);
    EXPECT_TRUE(s->m_bHitFlag) << "the recoil's check runs while paused";
    Point held = at(*s);
    ticks(1);
    EXPECT_EQ(at(*s), held);
    paused = false;
    ticks(2);
    EXPECT_NE(at(*s), held);
}

// A leg with no time or less than none must land on its end point; if it were skipped or never
// finished, the soldier would hang short of the hero.
TEST_F(Soldier, FastLegsFinishAtOnce) {
    // Speed 100: T = 0.1 s, the lunge lasts -0.1 s; speed 127 makes T itself negative.
    for (int speed : {100, 127}) {
        auto s = spawnKind(0, 11, speed);
        undrive(*s);
        s->funcEnemyMove(*target);
        ticks(8);
        expectAt(*s, {320, 600}, ("speed " + std::to_string(speed)).c_str());
    }
}

// The drive steps these for a full second, so funcEnemyMove too must leave an unknown entry alone.
// With both flags down it can be neither cut nor touched.
TEST_F(Soldier, AnEntryOutsideTheFifteenStaysPutAndHarmless) {
    for (int entry : {4, 5, 6, 17}) {
        auto s = spawnKind(0, entry, 50);
        seconds(1);
        expectAt(*s, {0, 0}, "never placed");
        EXPECT_FALSE(s->m_bHitFlag || s->m_bDamage);
    }
}

// A negative scaleX means mirrored, and each class mirrors just one of the two top corners.
// TweenRemove is called without SlashObjectPlay, so what is seen is the defeat label it chose and
// whether that clip plays on: it does in episodes 1 and 4 and is held in the others.
TEST_F(Soldier, ClassesDifferInCornerMirroringAndRedDefeat) {
    struct Case {
        int episode, mirroredCorner;
        bool redDefeatPlays;
    } cases[] = {{1, 12, true}, {2, 11, false}, {3, 12, false}, {4, 12, true}, {5, 11, false}};
    for (auto& c : cases) {
        Global::G_STORY_EPISODES = c.episode;
        for (int corner : {11, 12})
            EXPECT_EQ(spawnKind(0, corner, 50)->scaleX < 0, corner == c.mirroredCorner)
                << "episode " << c.episode << " corner " << corner;
        auto red = spawnKind(8, 0, 50);
        red->funcEnemyMove(*target);
        undrive(*red);
        red->LifeChk(100);
        red->TweenRemove();
        EXPECT_EQ(red->currentLabel(), "defeat_red");
        EXPECT_EQ(red->isPlaying(), c.redDefeatPlays) << "episode " << c.episode;
    }
}

// The mark picks its frame once it runs, hence the tick before the check. Episode 3 shows frame 4.
// Ten more ticks would carry it on to the next episode's picture if it did not stop there.
TEST_F(Soldier, RedMarkingShowsItsEpisodesPictureAndStaysOnIt) {
    for (int episode = 1; episode <= 5; ++episode) {
        Global::G_STORY_EPISODES = episode;
        auto s = spawnKind(8, 0, 50);
        ticks(1);
        auto mark = s->child<MovieClip>("red_mark");
        ASSERT_TRUE(mark) << episode;
        EXPECT_EQ(mark->currentFrame(), episode + 1);
        ticks(10);
        EXPECT_EQ(mark->currentFrame(), episode + 1) << "it holds its picture, episode " << episode;
    }
}

// The soldier is removed just after the cut, with its fly-off still to come. The second that
// follows is longer than the fly-off, so silence here means that its end checks for, or cannot
// reach, the scene.
TEST_F(Soldier, TakenOffTheSceneItsFlyOffEndsWithoutAReport) {
    auto s = spawnKind(0, 0, 50);
    seconds(0.3);
    cut(*s);
    clearScene();
    seconds(1);
    EXPECT_TRUE(deletes.empty());
}

}  // namespace
}  // namespace tesk::testing
