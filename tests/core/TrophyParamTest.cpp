/*
 * Checks when trophies are earned, by calling the static checks of TrophyParam and reading back
 * its arrays and flags. Each check marks a trophy in T_SUCCESS_ARR and raises T_UPDATE_TROPHY the
 * first time its condition holds. The two collections also keep a mark per item and raise
 * T_UPDATE_DETAIL_TROPHY for each new one, before the trophy itself is due. All of this is static,
 * so every test begins and ends with a reset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreTest.h"

namespace tesk::testing {
namespace {

class TrophyParamTest : public ::testing::Test {
protected:
    void SetUp() override { resetCoreState(); }
    void TearDown() override { resetCoreState(); }

    // Ids start at 1 and the count itself is a valid id. The list is in id order, not in the order
    // of earning, so expected lists must be ascending.
    static std::vector<int> earned() {
        std::vector<int> ids;
        for (int id = 1; id <= TrophyParam::TROPHY_COUNT; ++id)
            if (TrophyParam::T_SUCCESS_ARR[id]) ids.push_back(id);
        return ids;
    }
};

TEST_F(TrophyParamTest, BordersEarnOnTheirValueAndNotOneBelow) {
    struct Case {
        const char* what;
        std::function<void(int)> check;
        int border;
        int trophy;
    } cases[] = {
        {"combo", TrophyParam::FuncBorderComboOverChk, 30, TrophyParam::T_COMBO_30},
        {"score", TrophyParam::FuncBorderScoreOverChk, 50000, TrophyParam::T_FIVE_THOUSAND},
        {"rengeki kills", [](int k) { TrophyParam::FuncComboBorderGain(1, k); }, 20, TrophyParam::T_RENGEKI_20_COMBO},
        {"iai kills", [](int k) { TrophyParam::FuncComboBorderGain(2, k); }, 20, TrophyParam::T_IAI_20_COMBO},
        {"shingan kills", [](int k) { TrophyParam::FuncComboBorderGain(3, k); }, 20, TrophyParam::T_SHINGAN_20_COMBO},
    };
    // Each case starts from a reset, then tries the border less one and the border itself: a combo
    // of 29 earns nothing and 30 earns the trophy. The whole list is compared, so a check that
    // also hands out another trophy fails.
    for (const auto& c : cases) {
        resetCoreState();
        c.check(c.border - 1);
        EXPECT_TRUE(earned().empty()) << c.what;
        EXPECT_FALSE(TrophyParam::T_UPDATE_TROPHY) << c.what;
        c.check(c.border);
        EXPECT_EQ(earned(), std::vector<int>{c.trophy}) << c.what;
        EXPECT_TRUE(TrophyParam::T_UPDATE_TROPHY) << c.what;
    }
    resetCoreState();
    // Combo games and skill levels both run from 1 to 3. Values outside that range earn nothing,
    // even with 99 kills.
    TrophyParam::FuncComboBorderGain(4, 99);
    TrophyParam::FuncSkillUseChk(0);
    TrophyParam::FuncSkillUseChk(4);
    EXPECT_TRUE(earned().empty());
}

// The second argument is the number of continues left, and 2 is the full count. Clearing stage 5
// earns the trophy of the difficulty (1 Easy, 2 Normal, 3 Hard), and trophy 5 comes on top when no
// continue was used.
TEST_F(TrophyParamTest, StoryClearsByDifficultyAndContinuesLeft) {
    for (int stage = 1; stage <= 4; ++stage) {
        Global::G_STORY_EPISODES = stage;
        TrophyParam::FuncDiffClearChk("Normal", 2);
    }
    EXPECT_TRUE(earned().empty());

    Global::G_STORY_EPISODES = 5;
    TrophyParam::FuncDiffClearChk("Normal", 2);
    EXPECT_EQ(earned(), (std::vector<int>{2, 5}));

    resetCoreState();
    Global::G_STORY_EPISODES = 5;
    TrophyParam::FuncDiffClearChk("Hard", 1);
    EXPECT_EQ(earned(), std::vector<int>{3});
    // The checks only raise the flag, so the test lowers it to see whether the next call raises it
    // again.
    TrophyParam::T_UPDATE_TROPHY = false;
    TrophyParam::FuncDiffClearChk("Hard", 2);  // the same difficulty again, no continue used
    EXPECT_EQ(earned(), (std::vector<int>{3, 5}));
    EXPECT_TRUE(TrophyParam::T_UPDATE_TROPHY);

    TrophyParam::T_UPDATE_TROPHY = false;
    TrophyParam::FuncDiffClearChk("Hard", 2);
    EXPECT_FALSE(TrophyParam::T_UPDATE_TROPHY) << "an earned trophy never raises the flag again";
    // Easy earns its trophy even with no continue left, while the lower-case name matches no
    // difficulty and adds nothing.
    TrophyParam::FuncDiffClearChk("Easy", 0);
    TrophyParam::FuncDiffClearChk("hard", 2);
    EXPECT_EQ(earned(), (std::vector<int>{1, 3, 5}));
}

// The endless trophy needs both conditions at once, so each is first tried alone: stage 5 in story
// mode, then stage 4 in endless mode. The first combo chance has no condition and earns on the
// call.
TEST_F(TrophyParamTest, EndlessLapAndFirstComboChance) {
    Global::G_MODE_STATE = Global::G_STORY_MODE;
    Global::G_STORY_EPISODES = 5;
    TrophyParam::FuncEndlessClearChk();
    EXPECT_TRUE(earned().empty());
    Global::G_MODE_STATE = Global::G_ENDLESS_MODE;
    Global::G_STORY_EPISODES = 4;
    TrophyParam::FuncEndlessClearChk();
    EXPECT_TRUE(earned().empty());
    Global::G_STORY_EPISODES = 5;
    TrophyParam::FuncEndlessClearChk();
    TrophyParam::FuncFirstComboCanceChk();
    EXPECT_EQ(earned(), (std::vector<int>{4, 10}));
}

// Three different games complete the set, in any order. Choosing game 1 twice counts once and game
// 7 is ignored, so the trophy waits for game 2.
TEST_F(TrophyParamTest, TrainingCollection) {
    TrophyParam::FuncTreaningDiffChk(1);
    EXPECT_TRUE(TrophyParam::T_UPDATE_DETAIL_TROPHY);
    EXPECT_FALSE(TrophyParam::T_UPDATE_TROPHY);
    TrophyParam::FuncTreaningDiffChk(1);
    TrophyParam::FuncTreaningDiffChk(7);
    TrophyParam::FuncTreaningDiffChk(3);
    EXPECT_TRUE(earned().empty());
    TrophyParam::FuncTreaningDiffChk(2);
    EXPECT_EQ(earned(), std::vector<int>{TrophyParam::T_ALL_TREANING});

    // Once earned, choosing a game marks nothing more.
    TrophyParam::T_ALL_TREANING_CHK_ARR.clear();
    // With the marks and the flag cleared, a call that still recorded game 1 would show up in slot
    // 0 and in the flag.
    TrophyParam::T_UPDATE_DETAIL_TROPHY = false;
    TrophyParam::FuncTreaningDiffChk(1);
    EXPECT_EQ(TrophyParam::T_ALL_TREANING_CHK_ARR[0], 0);
    EXPECT_FALSE(TrophyParam::T_UPDATE_DETAIL_TROPHY);
}

TEST_F(TrophyParamTest, HealingCollection) {
    TrophyParam::FuncGetLifeItemChk("apple");
    EXPECT_EQ(TrophyParam::T_ALL_LIFE_GET_CHK_ARR[TrophyParam::T_APPLE_GET], 1);
    EXPECT_TRUE(TrophyParam::T_UPDATE_DETAIL_TROPHY);

    TrophyParam::T_UPDATE_DETAIL_TROPHY = false;
    TrophyParam::FuncGetLifeItemChk("apple");
    TrophyParam::FuncGetLifeItemChk("coriv");
    EXPECT_FALSE(TrophyParam::T_UPDATE_DETAIL_TROPHY) << "a second apple or another name changes nothing";

    // With the apple these make four of the five foods, one short of the trophy.
    for (const char* item : {"orange", "pear", "onigiri"}) TrophyParam::FuncGetLifeItemChk(item);
    EXPECT_TRUE(earned().empty());
    TrophyParam::FuncGetLifeItemChk("meat");
    EXPECT_EQ(earned(), std::vector<int>{TrophyParam::T_ALL_LIFE_ITEM});
}

// Level n earns trophy 10 + n, and each stands alone: using level 3 does not bring the trophy of
// level 2.
TEST_F(TrophyParamTest, SkillLevels) {
    TrophyParam::FuncSkillUseChk(1);
    TrophyParam::FuncSkillUseChk(3);
    EXPECT_EQ(earned(), (std::vector<int>{11, 13}));
    TrophyParam::FuncSkillUseChk(2);
    EXPECT_EQ(earned(), (std::vector<int>{11, 12, 13}));
}

}  // namespace
}  // namespace tesk::testing
