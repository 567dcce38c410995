// The stage-2 boss on the virtual clock: each motion id's telegraph, window and damage, the late
// window, the guard, the attack whose hits cost no life and the four damage animations.
#include <gtest/gtest.h>

#include <cmath>

#include "BossFixture.h"
#include "bosses/mc_sorn_object.h"
#include "core/tables/SoundParam.h"

namespace tesk::testing {
namespace {

// life, score, powers of motions 3, 4 and 5, of 6 and 7 (also the confrontation), an unread word
constexpr const char* SornParams = "180,120,31,32,33,34,99";
// Goes both into the one-motion patterns and into expectMove, so the pattern and the expected
// timing cannot drift apart.
constexpr int Delay = 4;

class SornTest : public BossTest {
protected:
    std::shared_ptr<mc_sorn_object> sorn(std::vector<std::string> pattern) {
        return fight<mc_sorn_object>(SornParams, std::move(pattern));
    }
    std::shared_ptr<mc_sorn_object> sorn(int motion) { return sorn(only(motion, Delay)); }
};

TEST_F(SornTest, EveryMotionPlaysItsMoveWithItsTelegraphWindowAndDamage) {
    const double right = 640 + 500;
    // The slanted telegraph of motions 6 and 7: 200 up over 100 across gives about -63.4 degrees.
    const double fromAbove = std::atan(-200.0 / 100) * 180 / M_PI;
    const ExpectedMove cases[] = {
        {1, false, 0, 0, "move", 0, 0, {}, -500, -1},
        {2, false, 0, 0, "stand", 0, 0, {}, -500, 1},
        {3, true, 551, 0, "attack5", 68, 88, {31}, -right, -1},
        {4, true, 551, 0, "attack6", 113, 142, {32}, right, -1},
        {5, true, 551, 0, "attack4", 21, 51, {33}, -right, 1},
        {6, true, 200, fromAbove, "attack7", 162, 185, {34}, right, 1},
        {7, true, 200, fromAbove, "attack7", 162, 185, {34}, right, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("motion " + std::to_string(c.motion));
        sorn(c.motion);
        expectMove(playMove(), c, Delay);
        // Read after the move is over, since the flag outlasts the attack that set it; only 6 and
        // 7 may leave it on.
        EXPECT_EQ(boss->m_bNoDamageOn, c.motion >= 6);
        dropBoss();
    }
}

TEST_F(SornTest, AHitAttackEndsInItsOwnDamageAnimation) {
    struct Case {
        int motion;
        std::string damage;
    } cases[] = {{3, "damage1"}, {4, "damage2"}, {6, "damage3"}, {5, "damage4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("motion " + std::to_string(c.motion));
        auto b = sorn(c.motion);
        stepping = true;
        toWindow();
        // Motion 5 takes two slashes: the first only guards, and 15 frames must pass before the
        // second can stop the attack.
        if (c.motion == 5) {
            ASSERT_EQ(slash(), "guard");
            ticks(15);
        }
        ASSERT_EQ(slash(), "full");
        stepping = false;
        std::string seen;
        // The label is polled after each tick because the damage animation is already over when
        // the move ends: by then the label starts with "finish_". rfind at position 0 is a
        // starts-with test, and the 200 ticks bound a boss that never finishes.
        for (int i = 0; i < 200 && !b->m_bMoveFlag; ++i) {
            ticks(1);
            if (b->currentLabel().rfind("damage", 0) == 0) seen = b->currentLabel();
        }
        EXPECT_TRUE(b->m_bMoveFlag);
        EXPECT_EQ(seen, c.damage);
        EXPECT_TRUE(b->currentLabel().rfind("finish_", 0) == 0) << b->currentLabel();
        EXPECT_TRUE(hurts.empty());
        dropBoss();
    }
}

TEST_F(SornTest, TheLateThrustCannotBeCutBeforeItsFrame113) {
    auto b = sorn(4);
    stepping = true;
    ASSERT_TRUE(tickUntil([&] { return b->visible && b->currentLabel() == "attack6"; }));
    int guard = b->m_iDurability;
    // Slashes on every frame from the start of "attack6" up to the late frame, so an early slash
    // that had any effect would show at the frame named in the message.
    while (b->currentFrame() < mc_sorn_object::LateSlashFrame) {
        EXPECT_EQ(slash(), "none") << "frame " << b->currentFrame();
        ticks(1);
    }
    // An early slash must not wear the guard down either, or mashing before the window would make
    // the later cut easier.
    EXPECT_EQ(b->m_iDurability, guard) << "not even a guard point";
    ticks(1);
    EXPECT_EQ(slash(), "full");
}

TEST_F(SornTest, TheNoDamageFlagLastsThroughPassesUntilTheNextOrdinaryAttack) {
    // The four entries are played in order: 6 raises the flag, the passes 1 and 2 leave it alone,
    // and attack 3 clears it.
    auto b = sorn({"6,0,1", "1,0,1", "2,0,1", "3,0,1"});
    playMove();
    EXPECT_TRUE(b->m_bNoDamageOn);
    playMove();
    playMove();
    EXPECT_TRUE(b->m_bNoDamageOn);
    playMove();
    EXPECT_FALSE(b->m_bNoDamageOn);
}

TEST_F(SornTest, AfterDefeatGetDamageIsWordFive) {
    auto b = sorn({"1,0,1"});
    playMove();
    // Set by hand in place of a battle that was won; after one more move the boss must raise its
    // confrontation flag.
    b->m_bWinFlag = true;
    playMove();
    stepping = true;
    ASSERT_TRUE(tickUntil([&] { return b->m_bConfrontFlag; }));
    // Counting from 0, word 5 of SornParams is 34, the same power that motions 6 and 7 use.
    EXPECT_EQ(b->GetDamage(), 34);
}

TEST_F(SornTest, TheLateThrustLandsTwiceWithItsSound) {
    // Counted as a difference, so only landings from here on matter; an uncut motion 4 adds two.
    int landings = played(SoundParam::SOUND_SE_NUM_OBJ_SLASH_2);
    sorn(4);
    playMove();
    EXPECT_EQ(played(SoundParam::SOUND_SE_NUM_OBJ_SLASH_2), landings + 2);
}

}  // namespace
}  // namespace tesk::testing
