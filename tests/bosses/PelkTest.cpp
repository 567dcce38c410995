// The stage-3 boss on the virtual clock: each motion id's telegraph, window and damage, the guarded
// stomp, the leap and its "escape" flight, the rain, the falling slashes and the phase push of
// motion id 8.
#include <gtest/gtest.h>

#include <cmath>

#include "BossFixture.h"
#include "bosses/mc_pelk_object.h"
#include "core/tables/BossParam.h"
#include "core/tables/SoundParam.h"

namespace tesk::testing {
namespace {

// life, score, powers of motions 2, 3, 4, 5, of 6 to 8, the confrontation
constexpr const char* PelkParams = "210,140,21,22,23,24,25,26";
// Besides feeding the pattern and expectEveryMove, this is part of the expected length of an uncut
// fall, Delay + 21.
constexpr int Delay = 4;

// Fixture for the Pelk tests. It starts fights from a pattern or a single motion id and looks the
// falling blade up afresh on each call through the boss's current slash index, so a test sees the
// blade of the latest move.
class PelkTest : public BossTest {
protected:
    std::shared_ptr<mc_pelk_object> pelk(std::vector<std::string> pattern) {
        return fight<mc_pelk_object>(PelkParams, std::move(pattern));
    }
    std::shared_ptr<mc_pelk_object> pelk(int motion) { return pelk(only(motion, Delay)); }
    std::shared_ptr<mc_pelk_object> pelkBoss() const { return std::static_pointer_cast<mc_pelk_object>(boss); }
    // The reference is to the blade chosen for the current move; once another move picks a new
    // index, a second call may return a different clip.
    MovieClip& fallingSlash() const { return *pelkBoss()->flySlashes()[static_cast<std::size_t>(pelkBoss()->slashIndex())]; }
    // Runs the boss's moves until the falling slash is out.
    void toFall() { ASSERT_TRUE(tickUntil([&] { return boss->m_bEffectAttack; })); }
};

TEST_F(PelkTest, EveryMotionPlaysItsMoveWithItsTelegraphWindowAndDamage) {
    const double right = 640 + 500;
    // atan(-1.71) in degrees, about -59.7.
    const double fromAbove = std::atan(-171.0 / 100) * 180 / M_PI;
    // Motions 2 to 5 have a power each and 7 and 8 share 25. Motion 6 has an arrow but no window
    // and no hurt, since the rain can neither be cut nor harm. The leap's window of 63 to 100 is
    // only its outer span: the frames in the air lie inside it and are tested on their own.
    const std::vector<ExpectedMove> cases = {
        {1, false, 0, 0, "stand", 0, 0, {}, -500, 1},
        {2, true, 171, fromAbove, "attack7", 151, 170, {21}, right, -1},
        {3, true, 551, 0, "attack6", 115, 136, {22}, right, -1},
        {4, true, 551, 0, "attack4", 21, 43, {23}, -right, 1},
        // the leap can be cut before its take-off and again after it has come down
        {5, true, 551, 0, "attack5", 63, 100, {24}, -right, 1},
        {6, true, 551, 0, "attack8", 0, 0, {}, right, -1},
        {7, false, 0, 0, "", 0, 0, {25}, right, 1},
        {8, false, 0, 0, "", 0, 0, {25}, right, 1},
    };
    expectEveryMove([&](int motion) { pelk(motion); }, cases, Delay);
}

TEST_F(PelkTest, AHitAttackEndsInItsOwnKnockBack) {
    // Motion 4 is the guarded one and alone carries the fourth value; motions 2 and 3 share
    // "damage3".
    expectKnockBacks([&](int motion) { pelk(motion); },
                     {{2, "damage3", true}, {3, "damage3", true}, {4, "damage1", false, true}, {5, "damage4", false}});
}

TEST_F(PelkTest, TheLeapIsOutOfReachInTheAirAndACutAfterItSendsTheBossFlying) {
    auto b = pelk(5);
    stepping = true;
    ASSERT_TRUE(tickUntil([&] { return b->currentFrame() == BossParam::PELK_MOTION_JUMP_FRAME_1; }));
    EXPECT_TRUE(b->jumped());
    // The cut is tried before the tick, so both the take-off frame and PELK_MOTION_JUMP_FRAME_2
    // itself are covered, and the loop leaves the boss on the first frame after the air.
    while (b->currentFrame() <= BossParam::PELK_MOTION_JUMP_FRAME_2) {
        EXPECT_EQ(slash(), "none") << "frame " << b->currentFrame();
        ticks(1);
    }
    EXPECT_EQ(b->m_iDurability, 1) << "not even a guard point in the air";
    // The same blade that found nothing a frame ago now hits in full.
    ASSERT_EQ(slash(), "full");
    double side = b->sideX();
    ASSERT_TRUE(tickUntil([&] { return b->currentLabel() == "escape"; }, 20));
    auto figure = b->getChildByName("mc_damage");
    // The figure is read through this pointer after the flight, so the test must stop here if the
    // clip is absent.
    ASSERT_TRUE(figure);
    stepping = false;
    bool damaged = false;
    for (int i = 0; i < 40 && !b->m_bMoveFlag; ++i) {
        ticks(1);
        // rfind with position 0 is a prefix test, and the |= remembers a knock-back label even if
        // it shows for one frame only.
        damaged |= b->currentLabel().rfind("damage", 0) == 0;
    }
    EXPECT_TRUE(b->m_bMoveFlag);
    EXPECT_NEAR(figure->x, 800, 1e-6);
    EXPECT_FALSE(damaged);
    EXPECT_EQ(b->sideX(), side) << "the flight does not switch sides";
    EXPECT_FALSE(b->jumped()) << "cleared at the move end";
    EXPECT_TRUE(hurts.empty());
}

TEST_F(PelkTest, DuringTheRainNothingCanBeCutNobodyIsHurtAndTheHeroBraces) {
    auto b = pelk(6);
    stepping = true;
    ASSERT_TRUE(tickUntil([&] { return b->visible && b->currentLabel() == "attack8"; }));
    EXPECT_EQ(hero->currentLabel(), "skill");
    stepping = false;
    int frames = 0;
    // The cut is tried on each frame of the rain; the limit of 200 keeps a move that never ends
    // from hanging the test.
    while (!b->m_bMoveFlag && frames++ < 200) {
        EXPECT_EQ(slash(), "none");
        EXPECT_FALSE(b->m_bDamage);
        ticks(1);
    }
    EXPECT_TRUE(b->m_bMoveFlag);
    EXPECT_EQ(b->currentLabel(), "finish_9");
    EXPECT_TRUE(hurts.empty());
}

TEST_F(PelkTest, FallingSlashesAlternateSidesStartingOnTheRight) {
    // With one row in the pattern the boss repeats motion 7, so what changes between moves is the
    // blade it picks.
    auto b = pelk({"7,0,1"});
    std::vector<int> sides;
    for (int i = 0; i < 5; ++i) {
        playMove();
        // The four blades lie in pairs: index 0 or 1 gives 0, the left, and 2 or 3 gives 1, the
        // right.
        sides.push_back(b->slashIndex() / 2);
    }
    EXPECT_EQ(sides, (std::vector<int>{1, 0, 1, 0, 1}));
    EXPECT_EQ(hurts.size(), 5u) << "each lane's blade reaches the hero";
}

TEST_F(PelkTest, AnUncutSlashThatMissesEndsTheMoveAtTheBottomWithoutHarm) {
    // With the target out of reach the blade falls its whole way.
    heroTarget->x = -1000;
    auto b = pelk(7);
    auto m = playMove();
    EXPECT_TRUE(m.hurts.empty());
    EXPECT_FALSE(fallingSlash().visible);
    // The blade must be back at its top, ready for a later fall.
    EXPECT_EQ(fallingSlash().y, mc_pelk_object::SlashTop);
    // the row delay, then 0.7 s of fall
    EXPECT_EQ(m.end - m.start, Delay + 21);
}

TEST_F(PelkTest, ACutSlashBreaksWhereItWasCutAndTheMoveEndsWhenItHasHidden) {
    auto b = pelk(7);
    stepping = true;
    toFall();
    ASSERT_TRUE(tickUntil([&] { return fallingSlash().y > 100; }));
    cutBox = blade(fallingSlash().x, fallingSlash().y);
    cutEveryFrame = true;
    ticks(1);
    ASSERT_EQ(cuts, 1);
    // Read after the tick that cut it, so this is the height at which the blade stopped.
    double cutAt = fallingSlash().y;
    cutEveryFrame = false;
    stepping = false;
    std::vector<int> breakFrames;
    // Frames are noted while the blade is visible, and the limit of 10 ends the loop if it never
    // hides. The move flag must stay down all this time.
    while (fallingSlash().visible && breakFrames.size() < 10) {
        EXPECT_EQ(fallingSlash().y, cutAt) << "it breaks where it was cut";
        EXPECT_FALSE(b->m_bMoveFlag);
        breakFrames.push_back(fallingSlash().currentFrame());
        ticks(1);
    }
    EXPECT_EQ(breakFrames, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(fallingSlash().currentFrame(), 6) << "it hides itself on its frame 6";
    // The move ends one tick after the blade has hidden, not on the same one.
    ticks(1);
    EXPECT_TRUE(b->m_bMoveFlag);
    EXPECT_TRUE(hurts.empty());
    EXPECT_FALSE(b->m_bEffectAttack);
    EXPECT_FALSE(b->m_bDamage);
}

TEST_F(PelkTest, ATechniqueDestroysAFallingSlashOnlyOnceItIsBelowTheTopEdge) {
    auto b = pelk(7);
    stepping = true;
    toFall();
    techniquePlays = true;
    int tries = 0;
    while (fallingSlash().y <= 0) {
        EXPECT_EQ(technique(1), 0) << "y " << fallingSlash().y;
        ++tries;
        ticks(1);
    }
    // Shows that the loop above really tried the technique several times, which a blade starting
    // below the edge would have skipped.
    EXPECT_GT(tries, 3);
    EXPECT_EQ(technique(1), 1);
    EXPECT_EQ(b->m_iEffectNum, 0);
    // A destroyed blade must not be counted a second time.
    EXPECT_EQ(technique(1), 0) << "once";
    stepping = false;
    ASSERT_TRUE(tickUntil([&] { return b->m_bMoveFlag; }, 10));
    EXPECT_TRUE(hurts.empty());
}

TEST_F(PelkTest, ATechniqueOnAnAttackIsAFullHitWhateverItsGuard) {
    auto b = pelk(4);
    stepping = true;
    toWindow();
    technique(1);
    ASSERT_TRUE(b->m_dInMc);
    EXPECT_EQ(b->m_dInMc->currentFrame(), 2);
    stepping = false;
    std::string seen;
    for (int i = 0; i < 120 && !b->m_bMoveFlag; ++i) {
        ticks(1);
        // Keeps the last damage label, because the boss may have moved on to another by the move's
        // end.
        if (b->currentLabel().rfind("damage", 0) == 0) seen = b->currentLabel();
    }
    // The same knock-back that a blade's cut gives motion 4.
    EXPECT_EQ(seen, "damage1");
}

TEST_F(PelkTest, MotionEightPushesThePhaseBoundaryOn) {
    struct Case {
        const char* what;
        std::vector<std::string> pattern;
        std::vector<int> rows;
    } cases[] = {
        // the boundary moves from row 2 to the last phase's row 3: row 2 now plays in this phase
        {"a later phase", {"8,0,100", "1,0,100", "1,0,50", "1,0,1", "1,0,1"}, {0, 1, 2, 3, 3}},
        {"no later phase", {"8,0,1", "1,0,1", "1,0,1"}, {0, 1, 2, 0, 1}},
        {"motion 7 pushes nothing", {"7,0,100", "1,0,100", "1,0,50", "1,0,1", "1,0,1"}, {0, 1, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto b = pelk(c.pattern);
        std::vector<int> rows;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            ASSERT_TRUE(tickUntil([&] { return b->m_bMoveFlag; }));
            // Read while the boss is ready and before playMove, so it names the row about to be
            // played.
            rows.push_back(b->motionRow());
            playMove();
        }
        EXPECT_EQ(rows, c.rows);
        dropBoss();
        hurts.clear();
    }
}

TEST_F(PelkTest, AfterDefeatGetDamageIsWordSevenAndTheMoveFlagsAreClear) {
    auto b = pelk({"5,0,1"});
    stepping = true;
    toWindow();
    // Set before the cut, so the blow that follows leads to the confrontation instead of another
    // move.
    b->m_bWinFlag = true;
    ASSERT_EQ(slash(), "full");
    ASSERT_TRUE(tickUntil([&] { return b->m_bConfrontFlag; }));
    // Counting the parameters from 0, 26 is at index 7.
    EXPECT_EQ(b->GetDamage(), 26);
    // The leap was cut short in its window, so these flags have to be cleared on the way to the
    // confrontation as well.
    EXPECT_FALSE(b->attacking());
    EXPECT_FALSE(b->jumped());
}

TEST_F(PelkTest, ItsLandingsSound) {
    struct Case {
        int motion, landings;
    } cases[] = {{4, 2}, {5, 1}, {3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE("motion " + std::to_string(c.motion));
        // The count of sounds played runs on through the cases, so each is measured by its
        // difference.
        int before = played(SoundParam::SOUND_SE_NUM_OBJ_SLASH_2);
        pelk(c.motion);
        playMove();
        EXPECT_EQ(played(SoundParam::SOUND_SE_NUM_OBJ_SLASH_2), before + c.landings);
        dropBoss();
    }
}

TEST_F(PelkTest, ItsBladesGoWithItFromTheScene) {
    auto b = pelk(7);
    stepping = true;
    toFall();
    auto blades = b->flySlashes();
    for (const auto& blade : blades) EXPECT_EQ(blade->parent(), scene.get());
    // above the hero, the last one nearest
    for (std::size_t i = 1; i < blades.size(); ++i)
        EXPECT_LT(scene->getChildIndex(*blades[i]), scene->getChildIndex(*blades[i - 1]));
    EXPECT_GT(scene->getChildIndex(*blades[3]), scene->getChildIndex(*hero));
    double y = fallingSlash().y;
    driverScope.clear();
    scene->removeChild(*boss);
    boss->ObjDelete();  // without EffectRemoveChild
    for (const auto& blade : blades) EXPECT_EQ(blade->parent(), nullptr);
    // A whole fall takes 21 frames, so one still running would show within 30.
    ticks(30);
    EXPECT_EQ(fallingSlash().y, y) << "nothing of it runs on";
    // Released last, since fallingSlash() reads the blade through the boss.
    boss.reset();
}

}  // namespace
}  // namespace tesk::testing
