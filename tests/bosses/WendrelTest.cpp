// The stage-4 boss on the virtual clock: each motion id's telegraph, window and damage, the short
// pass in front, the charge that ends in front of the hero, the four knock-backs and the multi-sting
// with its guard and its four landings.
#include <gtest/gtest.h>

#include <cmath>

#include "BossFixture.h"
#include "bosses/mc_wendrel_object.h"

namespace tesk::testing {
namespace {

// life, score, powers of motions 3, 4 and 5, the sting's (also the confrontation), an unread word
constexpr const char* WendrelParams = "240,160,31,32,33,150,99";
constexpr int Delay = 4;

class WendrelTest : public BossTest {
protected:
    std::shared_ptr<mc_wendrel_object> wendrel(std::vector<std::string> pattern) {
        return fight<mc_wendrel_object>(WendrelParams, std::move(pattern));
    }
    std::shared_ptr<mc_wendrel_object> wendrel(int motion) { return wendrel(only(motion, Delay)); }
};

TEST_F(WendrelTest, EveryMotionPlaysItsMoveWithItsTelegraphWindowAndDamage) {
    const double right = 640 + 500;
    auto slant = [](double y1, double y2) { return std::atan((y2 - y1) / 100) * 180 / M_PI; };
    const std::vector<ExpectedMove> cases = {
        {1, false, 0, 0, "move", 0, 0, {}, -700, -1},
        // the pass in front from the right stops short
        {2, false, 0, 0, "stand", 0, 0, {}, -350, 1},
        {3, true, 131, slant(131, -150), "attack6", 120, 139, {31}, -right, -1},
        {4, true, 160, slant(160, -131), "attack7", 154, 172, {32}, right, -1},
        {5, true, 551, 0, "attack4", 21, 40, {33}, right, -1},
        // a quarter of 150 on each of its four landings
        {6, true, 515, 0, "attack5", 61, 92, {37, 37, 37, 37}, -right, 1},
    };
    expectEveryMove([&](int motion) { wendrel(motion); }, cases, Delay);
}

TEST_F(WendrelTest, APassFromTheLeftRunsToTheFarSideWhicheverDepth) {
    for (int motion : {1, 2}) {
        SCOPED_TRACE("motion " + std::to_string(motion));
        auto b = wendrel({"1,0,1", std::to_string(motion) + ",0,1"});
        playMove();
        EXPECT_EQ(b->sideX(), -700);
        playMove();
        EXPECT_EQ(b->x, 640 + 700);
        dropBoss();
    }
}

TEST_F(WendrelTest, AHitAttackEndsInItsOwnKnockBack) {
    // a sting cut twice before its cut-off never lands
    expectKnockBacks([&](int motion) { wendrel(motion); },
                     {{3, "damage1", false}, {4, "damage3", true}, {5, "damage2", true}, {6, "damage4", false, true}});
}

TEST_F(WendrelTest, ASingleCutOnlyGuardsTheStingWhichStillLandsFourTimes) {
    auto b = wendrel(6);
    stepping = true;
    toWindow();
    ASSERT_EQ(slash(), "guard");
    EXPECT_FALSE(b->m_bHitFlag);
    ticks(15);
    EXPECT_TRUE(b->m_bHitFlag);
    stepping = false;
    ASSERT_TRUE(tickUntil([&] { return b->m_bMoveFlag; }));
    ASSERT_EQ(hurts.size(), 4u);
    // the battle sees each landing on the frame after the boss raises it
    std::vector<long long> gaps;
    for (std::size_t i = 1; i < hurts.size(); ++i) gaps.push_back(hurts[i].frame - hurts[i - 1].frame);
    EXPECT_EQ(gaps, (std::vector<long long>{3, 2, 3}));
}

TEST_F(WendrelTest, OnlyTheChargeLandingOnOkEndsInFrontOfTheHero) {
    struct Case {
        int motion;
        int depth;
    } cases[] = {{5, 1}, {3, -1}, {4, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE("motion " + std::to_string(c.motion));
        auto b = wendrel(c.motion);
        stepping = true;
        ASSERT_TRUE(tickUntil([&] { return b->m_bDamage || !hurts.empty(); }));
        EXPECT_EQ(depthAgainstHero() > 0 ? 1 : -1, c.depth);
        dropBoss();
        hurts.clear();
    }
}

TEST_F(WendrelTest, ATechniqueStopsTheStingAtOnceWhateverItsGuard) {
    auto b = wendrel(6);
    stepping = true;
    toWindow();
    technique(0);
    EXPECT_EQ(knockBack(), "damage4");
    EXPECT_TRUE(hurts.empty());
}

TEST_F(WendrelTest, AfterDefeatGetDamageIsTheStingsFullPower) {
    auto b = wendrel({"6,0,1"});
    playMove();
    b->m_bWinFlag = true;
    stepping = true;
    ASSERT_TRUE(tickUntil([&] { return b->m_bConfrontFlag; }));
    EXPECT_EQ(b->GetDamage(), 150);
}

TEST_F(WendrelTest, ItsLeapsAndKnockBacksLandWithTheirSound) {
    struct Case {
        int motion, landings;
        bool cut;
    } cases[] = {{3, 1, false}, {4, 1, false}, {5, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("motion " + std::to_string(c.motion));
        int before = played(SoundParam::SOUND_SE_NUM_OBJ_SLASH_2);
        auto b = wendrel(c.motion);
        if (c.cut) {
            stepping = true;
            toWindow();
            ASSERT_EQ(slash(), "full");
            knockBack();
        } else {
            playMove();
        }
        EXPECT_EQ(played(SoundParam::SOUND_SE_NUM_OBJ_SLASH_2), before + c.landings);
        dropBoss();
    }
}

}  // namespace
}  // namespace tesk::testing
