// The battle's arithmetic: life in bar pixels from life-rate units, the wave gauge, the score with
// its combo bonus and cap, the combo and its bonus levels, and the skill gauge.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/BattleRules.h"
#include "core/Global.h"
#include "core/tables/ScoreParam.h"

namespace tesk::testing {
namespace {

// Checks the battle's sums on a bare BattleRules, with no scene or frames. The rules object holds
// one battle's life, score, combo and gauges, while rates, skill costs, bonus bands and the
// current combo bonus are static in Global and ScoreParam. The fixture therefore sets those
// statics before each test and clears them after it, and a test that changes one does so before
// the call that reads it.
class BattleRulesTest : public ::testing::Test {
protected:
    // The resets come first, since they would wipe the numbers set below. A life rate of 1000 on
    // the 272 px bar makes one unit worth 0.272 px.
    void SetUp() override {
        Global::reset();
        ScoreParam::reset();
        Global::G_MAX_LIFE_RATE = 1000;
        Global::G_TESK_SKILL_1 = 100;
        Global::G_TESK_SKILL_2 = 150;
        Global::G_TESK_SKILL_3 = 200;
        // Levels 0-5 over [2, 9], [10, 19], [20, 29], [30, 49], [50, 99], [100, 999], bonus 10 a level.
        const int bands[6][2] = {{2, 9}, {10, 19}, {20, 29}, {30, 49}, {50, 99}, {100, 999}};
        for (int level = 0; level < 6; ++level) {
            // The band's row and the bonus array carry the same bonus, 10 for level 0 up to 60 for
            // level 5, so the expected values hold whichever of the two is read.
            ScoreParam::S_MIN_MAX_NUM_ARY.setRow(level, {bands[level][0], bands[level][1], 10 * (level + 1), 0, 0});
            ScoreParam::G_COMBO_PLUS_ARR.set(level, 10 * (level + 1));
        }
    }
    // The statics outlive the test object and would reach the next test in the same process.
    void TearDown() override {
        Global::reset();
        ScoreParam::reset();
    }
};

TEST_F(BattleRulesTest, EachEventChangesLifeScoreComboAndGaugeByItsRule) {
    // The defaults are a fresh battle with a full bar, so a case names just the values that matter
    // to it.
    struct Before {
        int life = 272, score = 0, combo = 0;
        double gauge = 100;
        int bonus = 0, level = 0;
    };
    struct After {
        int life, score, combo;
        double gauge;
    };
    // Fractions are dropped after the sum: 50 units are 13.6 px and 272 - 13.6 = 258.4 is stored
    // as 258, while healing 100 gives 100 + 27.2, stored as 127. In the bonus case a combo of 12
    // lies in level 1's band, so the level rises from 0 and the bonus from 10 to 20 before it is
    // added: 1000 + 100 + 20 = 1120.
    struct Case {
        const char* event;
        Before before;
        std::function<void(BattleRules&)> act;
        After after;
    } cases[] = {
        {"damage 50 at rate 1000", {}, [](BattleRules& r) { r.funcLifeSub(50); }, {258, 0, 0, 100}},
        {"damage 1000 empties a full bar", {}, [](BattleRules& r) { r.funcLifeSub(1000); }, {0, 0, 0, 100}},
        {"damage 999 leaves 0.272, stored as 0", {}, [](BattleRules& r) { r.funcLifeSub(999); }, {0, 0, 0, 100}},
        {"damage beyond the bar stops at 0", {.life = 10}, [](BattleRules& r) { r.funcLifeSub(500); }, {0, 0, 0, 100}},
        {"healing 300 on 200 fills the bar", {.life = 200}, [](BattleRules& r) { r.funcLifeSum(300); }, {272, 0, 0, 100}},
        {"healing 100 on 100", {.life = 100}, [](BattleRules& r) { r.funcLifeSum(100); }, {127, 0, 0, 100}},
        {"a share of 7.9 lowers the gauge by 7", {}, [](BattleRules& r) { r.funcEnemySub(7.9); }, {272, 0, 0, 93}},
        {"the gauge stops at 0", {.gauge = 5}, [](BattleRules& r) { r.funcEnemySub(30); }, {272, 0, 0, 0}},
        {"score with the bonus of the combo's level", {.score = 1000, .combo = 12, .bonus = 10, .level = 0},
         [](BattleRules& r) { r.funcScoreSum(100); }, {272, 1120, 12, 100}},
        {"a score of 0 adds not even the bonus", {.score = 1000, .combo = 5, .bonus = 10},
         [](BattleRules& r) { r.funcScoreSum(0); }, {272, 1000, 5, 100}},
        {"the ordinary addition caps at 9,999,999", {.score = 9999950}, [](BattleRules& r) { r.funcScoreSum(100); },
         {272, 9999999, 0, 100}},
        {"a penalty stops at 0", {.score = 300}, [](BattleRules& r) { r.funcScoreSub(500); }, {272, 0, 0, 100}},
        {"combo 998 + 1", {.combo = 998}, [](BattleRules& r) { r.funcComboSum(1); }, {272, 0, 999, 100}},
        {"combo 999 + 1 stays 999", {.combo = 999}, [](BattleRules& r) { r.funcComboSum(1); }, {272, 0, 999, 100}},
        {"a reset clears the combo", {.combo = 40, .bonus = 40, .level = 3}, [](BattleRules& r) { r.funcComboReset(); },
         {272, 0, 0, 100}},
    };
    for (const auto& c : cases) {
        BattleRules r(c.before.gauge, c.before.score);
        r.m_life_num = c.before.life;
        r.m_combo_num = c.before.combo;
        r.m_iComboLevel = c.before.level;
        // Static, unlike the other starting values, so it is set even when it is 0; otherwise a
        // case would inherit the bonus of the one before.
        ScoreParam::G_COMBO_PLUS = c.before.bonus;
        c.act(r);
        EXPECT_EQ(r.m_life_num, c.after.life) << c.event;
        EXPECT_EQ(r.m_score_num, c.after.score) << c.event;
        EXPECT_EQ(r.m_combo_num, c.after.combo) << c.event;
        EXPECT_EQ(r.m_enemy_num, c.after.gauge) << c.event;
    }
}

// Damage adds up as 300 + 200 in the units passed in. It cannot be read back from the bar, where
// healing hides it and each step loses a fraction of a pixel.
TEST_F(BattleRulesTest, DamageCountsInLifeRateUnitsWhateverHealingCameBetween) {
    BattleRules r(100, 0);
    r.funcLifeSub(300);
    r.funcLifeSum(500);
    r.funcLifeSub(200);
    EXPECT_EQ(r.m_iAllDamage, 500);
}

TEST_F(BattleRulesTest, AHealThatEndsExactlyFullEarnsTheFullLifeScore) {
    BattleRules r(100, 0);
    // Half the bar is missing, and 500 units at 0.272 px restore exactly that half. The second
    // heal ends at 127 px, short of full, and returns false.
    r.m_life_num = 272 - 136;
    EXPECT_TRUE(r.funcLifeSum(500)) << "136 + 136 px";
    r.m_life_num = 100;
    EXPECT_FALSE(r.funcLifeSum(100));
}

// The rate divides the bar into units, so a rate of 0 gives no pixel value for a hit or a heal,
// and both must leave the bar alone.
TEST_F(BattleRulesTest, ALifeRateOfZeroChangesNoLife) {
    Global::G_MAX_LIFE_RATE = 0;
    BattleRules r(100, 0);
    r.funcLifeSub(50);
    EXPECT_EQ(r.m_life_num, 272);
    r.m_life_num = 100;
    EXPECT_FALSE(r.funcLifeSum(50));
    EXPECT_EQ(r.m_life_num, 100);
}

TEST_F(BattleRulesTest, TheBonusLevelClimbsOneStepAnAdditionAndFallsOnlyOnAReset) {
    BattleRules r(100, 0);
    // Sets the combo directly and takes the base score of 100 off again, which leaves the bonus.
    // The same rules object serves all the calls, so each result depends on the level reached by
    // the ones before.
    auto scoreAt = [&](int combo) {
        r.m_combo_num = combo;
        int before = r.m_score_num;
        r.funcScoreSum(100);
        return r.m_score_num - before - 100;
    };
    EXPECT_EQ(scoreAt(1), 0) << "a combo of 1 leaves the bonus as it was";
    EXPECT_EQ(scoreAt(2), 10);
    EXPECT_EQ(scoreAt(9), 10);
    EXPECT_EQ(scoreAt(10), 20);
    EXPECT_EQ(r.m_iComboLevel, 1);
    // 35 belongs to level 3, but the level moves from 1 to 2, whose band [20, 29] does not hold
    // 35, so the bonus of 20 is kept. The next addition reaches level 3 and its bonus of 40.
    EXPECT_EQ(scoreAt(35), 20) << "two levels up in one step: the level rises once and the bonus stays";
    EXPECT_EQ(r.m_iComboLevel, 2);
    EXPECT_EQ(scoreAt(35), 40) << "level 3 reached on the next addition";
    r.funcComboReset();
    EXPECT_EQ(scoreAt(2), 10);
}

// The bonus is static and survives a new BattleRules. A combo of 1 lies below the lowest band, so
// nothing replaces the 30.
TEST_F(BattleRulesTest, TheBonusOfTheLastBattleIsAddedUntilTheComboIsReset) {
    ScoreParam::G_COMBO_PLUS = 30;
    BattleRules r(100, 0);
    r.m_combo_num = 1;
    r.funcScoreSum(100);
    EXPECT_EQ(r.m_score_num, 130);
}

// The gauge is points x 272 / cost, cut to a whole number: 50 of 150 points give 90.67, stored as
// 90. Points beyond the cost push it past the bar, so 130 of 100 give 353.
TEST_F(BattleRulesTest, SkillPointsFillTheGaugeAgainstTheCostOfTheNextLevel) {
    struct Case {
        int level, points, gauge;
    } cases[] = {{0, 50, 136}, {1, 50, 90}, {2, 50, 68}, {0, 100, 272}, {0, 130, 353}};
    for (const auto& c : cases) {
        Global::G_SKILL_LEVEL = c.level;
        BattleRules r(100, 0);
        r.funcSkillSum(c.points);
        EXPECT_EQ(r.m_skill_num, c.gauge) << "level " << c.level << ", " << c.points << " points";
    }
    // Three costs exist for levels 0 to 2, so at level 3 there is none left to fill against.
    Global::G_SKILL_LEVEL = 3;
    BattleRules full(100, 0);
    full.m_skill_num = 40;
    full.funcSkillSum(50);
    EXPECT_EQ(full.m_skill_num, 40) << "the last level is full";
}

// 120 points against a cost of 100 leave 20 over, and the rollover drops them. With the cost at 0
// a single point fills the bar to 272, with no division by the cost.
TEST_F(BattleRulesTest, AFullGaugeRollsOverToEmptyAndACostOfZeroFillsAtOnce) {
    BattleRules r(100, 0);
    r.funcSkillSum(120);
    r.skillRollOver();
    EXPECT_EQ(r.m_skill_num, 0);
    EXPECT_EQ(r.m_iSkillRateNum, 0) << "points beyond the cost are lost";
    Global::G_TESK_SKILL_1 = 0;
    r.funcSkillSum(1);
    EXPECT_EQ(r.m_skill_num, 272);
}

TEST_F(BattleRulesTest, ThePopupIsShownBetweenTheAdditionAndTheCap) {
    BattleRules r(100, 0);
    r.m_combo_num = 999;
    int seen = 0;
    // The callback runs in the middle of the addition and sees 999 + 1 = 1000. The cap follows,
    // and the best combo records the capped 999.
    r.funcComboSum(1, [&] { seen = r.m_combo_num; });
    EXPECT_EQ(seen, 1000);
    EXPECT_EQ(r.m_combo_num, 999);
    EXPECT_EQ(r.m_iHighCombo, 999);
}

TEST_F(BattleRulesTest, ThePopupsLabelAndDigits) {
    const std::pair<int, const char*> labels[] = {{16, "start_normal"}, {15, "start2"},    {14, "start2_normal"},
                                                  {11, "start2_normal"}, {10, "start3"},   {6, "start3_normal"},
                                                  {5, "start4"},        {1, "start4_normal"}, {0, "start4_normal"},
                                                  {-20, "start4_normal"}};
    // Exactly 15, 10 and 5 missing give the labels without "_normal"; the values between them give
    // the "_normal" label of the stage already reached, and 0 or less stays on the last one.
    for (auto& [missing, label] : labels) EXPECT_EQ(BattleRules::comboLabel(missing), label) << missing;
    using D = BattleRules::Digits;
    // Each place holds its digit plus one, and 11 marks an empty leading place: 45 becomes 11, 5,
    // 6, and the 0 of 120 becomes 1.
    EXPECT_EQ(BattleRules::comboDigits(7), (D{11, 11, 8}));
    EXPECT_EQ(BattleRules::comboDigits(45), (D{11, 5, 6}));
    EXPECT_EQ(BattleRules::comboDigits(120), (D{2, 3, 1}));
    EXPECT_FALSE(BattleRules::comboDigits(1000)) << "four places leave the digits as they were";
}

}  // namespace
}  // namespace tesk::testing
