/*
 * Checks the game's data tables from two sides. ShippedDataTest runs the built package through the
 * game's own loaders for each stage and difficulty and looks at the rows and globals they fill.
 * The DataCheck tests work on the CSV sources instead: they read the shipped set, spoil a table in
 * memory and expect checkDataSet or dataSetWarnings to name the fault, or they give parseTable
 * text that does not fit a file's layout. Errors are collected in a list, so a test can look at
 * their number and wording.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CoreTest.h"
#include "core/data/BossDataBynary.h"
#include "core/data/LoadBynary.h"
#include "core/data/OtherParamBynary.h"
#include "core/data/ParamaterBynary.h"
#include "core/tables/BossParam.h"
#include "tools/pack-data/DataCheck.h"
#include "tools/pack-data/DataTable.h"

namespace tesk::testing {
namespace {

// The number of parts is the number of commas plus one: "1,,2" gives three, and an empty row gives
// one empty part. A trailing comma therefore counts as one more field in the size checks.
std::vector<std::string> split(const std::string& row) {
    std::vector<std::string> parts;
    std::string::size_type start = 0, comma;
    while ((comma = row.find(',', start)) != std::string::npos) {
        parts.push_back(row.substr(start, comma - start));
        start = comma + 1;
    }
    parts.push_back(row.substr(start));
    return parts;
}

// Reads the tables anew on each call, so a test can spoil its copy without touching the next one.
// A read error fails the test here, but the set is still returned.
DataSet shipped() {
    std::vector<std::string> errors;
    DataSet d = readDataSet(TESK_SOURCE_DIR "/data", errors);
    EXPECT_EQ(errors, std::vector<std::string>{});
    return d;
}

class ShippedDataTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Has to follow CoreTest::SetUp, which installs the test's own empty package folder; this
        // install puts the built package in its place.
        services::install(std::make_shared<PackageFiles>(TESK_BINARY_DIR "/package"));
    }
};

TEST_F(ShippedDataTest, EveryStageAndDifficultyLoadsThroughTheLoaders) {
    for (int stage = 1; stage <= 5; ++stage)
        for (const char* diff : {"Easy", "Normal", "Hard"}) {
            SCOPED_TRACE(std::to_string(stage) + " " + diff);
            // The loaders are given neither stage nor difficulty as arguments, so both go into the
            // globals before the loaders are built.
            Global::G_STORY_EPISODES = stage;
            Global::G_DIFFICULTY_STRING = diff;
            ParamaterBynary objects(Global::G_STORY_NUM);
            OtherParamBynary others;
            LoadBynary pattern(Global::G_STORY_NUM);
            BossDataBynary boss(Global::G_STORY_NUM);
            // All four loads are under way before the first tick. They share a limit of 20 ticks,
            // and the loop stops as soon as all of them report completion.
            for (int i = 0; i < 20 && !(objects.GetComp() && others.GetComp() && pattern.GetComp() && boss.GetComp());
                 ++i)
                ticks(1);
            ASSERT_TRUE(objects.GetComp() && others.GetComp() && pattern.GetComp() && boss.GetComp())
                << objects.GetFailure() << others.GetFailure() << pattern.GetFailure() << boss.GetFailure();

            ASSERT_FALSE(pattern.DataGet().empty());
            for (const auto& row : pattern.DataGet()) EXPECT_EQ(split(row).size(), 5u) << row;
            ASSERT_EQ(boss.m_aBossParam.size(), 3u);
            for (const auto& row : boss.m_aBossParam)
                EXPECT_EQ(static_cast<int>(split(row).size()), BossParam::recordLength(stage)) << row;
            ASSERT_FALSE(boss.m_aBossPattern.empty());
            for (const auto& row : boss.m_aBossPattern) EXPECT_EQ(split(row).size(), 3u) << row;

            int difficulty = Global::difficultyIndex(diff);
            EXPECT_GT(OtherParam::COMBO_START_NUM.at(stage - 1, difficulty), 0);
            EXPECT_GT(EnemyParam::E_HARD_LIFE_ARY[stage - 1], 0);
            // Row 0 holds the difficulties from column 2 on, and the value for the chosen one must
            // have reached G_COMBO_PLUS_ARR.
            EXPECT_EQ(ScoreParam::G_COMBO_PLUS_ARR[0], ScoreParam::S_MIN_MAX_NUM_ARY.at(0, 2 + difficulty));
            EXPECT_GT(ScoreParam::SCORE_BOSS_DEFEAT.at(stage + 4, difficulty), 0);
        }
}

TEST(DataCheck, ShippedTablesPass) { EXPECT_EQ(checkDataSet(shipped()), std::vector<std::string>{}); }

TEST(DataCheck, BadTablesAreRejectedByFileRowAndColumn) {
    const std::string wave = "enemy_data/Stage2_Normal_Enemy_Pattern.bin";
    // The explicit reference return lets a case assign to the row inside the table; a plain auto
    // return would give a copy. The arrow case reads the row's old share back through it, so the
    // shares still add up to 100.
    auto lastRow = [](DataTable& t) -> std::vector<double>& { return t.rows.back(); };
    struct Case {
        const char* what;
        std::function<void(DataSet&)> spoil;
        std::string message;
    } cases[] = {
        {"kind 9", [&](DataSet& d) { d.find(wave)->rows[0][0] = 9; },
         "Stage2_Normal_Enemy_Pattern.csv:8: row 1, column 1: kind 9 is not 0 to 8"},
        {"soldier on 5", [&](DataSet& d) { d.find(wave)->rows[0] = {0, 5, 10, 30, 2}; },
         "row 1, column 2: kind 0 cannot enter at 5"},
        {"arrow on 11", [&](DataSet& d) { d.find(wave)->rows[0] = {1, 11, 10, 30, 2}; }, "kind 1 cannot enter at 11"},
        {"barrel on 3", [&](DataSet& d) { d.find(wave)->rows[0] = {7, 3, 0, 30, 2}; }, "kind 7 cannot enter at 3"},
        {"axe on 3", [&](DataSet& d) { d.find(wave)->rows[0] = {5, 3, 20, 30, 2}; }, "kind 5 cannot enter at 3"},
        {"special with a share",
         [&](DataSet& d) {
             // The 1 given to the special is taken from the first row. The total stays at 100, so
             // the special's share is the fault and not the sum.
             for (auto& row : d.find(wave)->rows)
                 if (row[0] == 4) row[4] = 1, d.find(wave)->rows[0][4] -= 1;
         },
         "its share must be 0"},
        {"shares of 101", [&](DataSet& d) { d.find(wave)->rows[0][4] += 1; }, "column 5: the shares add up to 101"},
        {"last arrow on 5", [&](DataSet& d) { lastRow(*d.find(wave)) = {1, 5, 10, 30, lastRow(*d.find(wave))[4]}; },
         "the last row cannot be an arrow or knife on entries 4 to 6"},
        {"hero cost 0", [](DataSet& d) { d.find("Paramater/TeskParam.bin")->rows[1][2] = 0; },
         "TeskParam.csv:4: row 2, column 3: a technique cost of 0 divides by zero"},
        {"life rate 0", [](DataSet& d) { d.find("Paramater/TeskParam.bin")->rows[0][0] = 0; }, "a life rate of 0"},
        {"13 objects", [](DataSet& d) { d.find("Paramater/Object_Paramater.bin")->rows.pop_back(); },
         "Object_Paramater.csv: holds 13 rows; the game needs at least 14"},
        {"11 arrows", [](DataSet& d) { d.find("Paramater/ComboChance_Rengeki.bin")->rows[7][0] = 11; },
         "row 8, column 1: arrows 11 is not 1 to 10"},
        {"1 colour", [](DataSet& d) { d.find("Paramater/ComboChance_Iai.bin")->rows[0][0] = 1; },
         "colours 1 is not 2 to 5"},
        {"7 targets", [](DataSet& d) { d.find("Paramater/ComboChance_Shingan.bin")->rows[3][1] = 7; },
         "targets 7 is not 1 to 6"},
        {"advance 0", [](DataSet& d) { d.find("Paramater/ComboChance_Shingan.bin")->rows[2][0] = 0; },
         "an advance of 0 never moves the pointer"},
        {"band gap", [](DataSet& d) { d.find("Paramater/ComboChance_Rengeki.bin")->rows[9][0] = 6; },
         "a kill count of 5 matches no bonus band"},
        {"band 5 exclusive",
         [](DataSet& d) {
             // The last shingan band takes only counts above its bound: a bound of 19 lets 20 in,
             // a bound of 20 leaves it out. In iai the last band includes its bound, so that case
             // needs 21 to open the same gap.
             auto& t = *d.find("Paramater/ComboChance_Shingan.bin");
             t.rows[12][0] = 20;  // band 4 ends at 19, band 5 then starts above 20
         },
         "a kill count of 20 matches no bonus band"},
        {"band 5 inclusive in iai",
         [](DataSet& d) { d.find("Paramater/ComboChance_Iai.bin")->rows[10][0] = 21; },
         "a kill count of 20 matches no bonus band"},
        {"unreachable combo", [](DataSet& d) { d.find("Paramater/ComboChance_Num.bin")->rows[1][1] = 48; },
         "ComboChance_Num.csv:4: row 2, column 2: a combo of 48 cannot be reached by the 47 enemies of stage 2 on "
         "Normal"},
        {"motion 6 on stage 5", [](DataSet& d) { d.find("bossdata/Stage5_Boss_Hard_Pattern.bin")->rows[0][0] = 6; },
         "the stage 5 boss has no motion 6"},
        {"motion 8 on stage 4", [](DataSet& d) { d.find("bossdata/Stage4_Boss_Easy_Pattern.bin")->rows[2][0] = 8; },
         "Stage4_Boss_Easy_Pattern.csv:7: row 3, column 1: the stage 4 boss has no motion 8"},
        {"rising threshold",
         [](DataSet& d) {
             // Rows with the same threshold form one phase, so each row of 42 is raised. The phase
             // stays whole, but its 100 now follows 84, and thresholds have to fall.
             auto& rows = d.find("bossdata/Stage1_Boss_Normal_Pattern.bin")->rows;
             for (auto& r : rows)
                 if (r[2] == 42) r[2] = 100;
         },
         "threshold 100 does not fall below 84"},
        {"last phase at 5",
         [](DataSet& d) {
             for (auto& r : d.find("bossdata/Stage2_Boss_Easy_Pattern.bin")->rows)
                 if (r[2] == 1) r[2] = 5;
         },
         "the last phase's threshold is 5, not 0 or 1"},
        {"last phase early",
         [](DataSet& d) {
             // The phase of 30 takes the closing value 1, while the table's last row drops to 0. A
             // phase thus still follows one that already counts as the last, and the error points
             // at the earlier one.
             for (auto& r : d.find("bossdata/Stage1_Boss_Easy_Pattern.bin")->rows)
                 if (r[2] == 30) r[2] = 1;
             d.find("bossdata/Stage1_Boss_Easy_Pattern.bin")->rows.back()[2] = 0;
         },
         "Stage1_Boss_Easy_Pattern.csv:10: row 5, column 3: a threshold of 1 makes this phase the last"},
        {"passes only",
         [](DataSet& d) {
             // Motion 1 is a pass and does not count as a move, so putting it in each row of the
             // opening phase leaves that phase without one.
             for (auto& r : d.find("bossdata/Stage1_Boss_Hard_Pattern.bin")->rows)
                 if (r[2] == 108) r[0] = 1;
         },
         "Stage1_Boss_Hard_Pattern.csv:5: row 1, column 1: the phase of threshold 108 plays no move"},
        {"armoured dives only",
         [](DataSet& d) {
             // The last phase, of threshold 1, is left alone, and so are motions 1 and 2; each
             // other motion becomes the armoured dive, which a phase may not rely on alone.
             for (auto& r : d.find("bossdata/Stage2_Boss_Normal_Pattern.bin")->rows)
                 if (r[2] != 1 && r[0] > 2) r[0] = 6;
         },
         "Stage2_Boss_Normal_Pattern.csv:5: row 1, column 1: the phase of threshold 96 plays no move that a cut"},
        {"last attack unplayed",
         [](DataSet& d) {
             // The old last phase goes first, since the erase would also take the new rows of
             // threshold 1. The new phase is a pass and then an attack in the table's final row;
             // that attack does not count as played, so the phase is reported as having no move.
             auto& rows = d.find("bossdata/Stage1_Boss_Easy_Pattern.bin")->rows;
             rows.erase(std::remove_if(rows.begin(), rows.end(), [](auto& r) { return r[2] == 1; }), rows.end());
             rows.push_back({1, 30, 1});
             rows.push_back({3, 30, 1});
         },
         "the phase of threshold 1 plays no move"},
        {"21 projectiles", [](DataSet& d) { d.find("Paramater/Confront_Early_Param.bin")->rows[0][4] = 21; },
         "Confront_Early_Param.csv:3: row 1, column 5: 21 projectiles"},
        {"no push", [](DataSet& d) { d.find("Paramater/Confront_Renda_Param.bin")->rows[1][5] = 0; },
         "Confront_Renda_Param.csv:5: row 2, column 6: a push of 0 never drives the pressure back"},
    };
    for (const auto& c : cases) {
        DataSet d = shipped();
        c.spoil(d);
        auto errors = checkDataSet(d);
        std::string all;
        for (const auto& e : errors) all += e + "\n";
        // One spoiled value may break several rules, so the wanted message only has to be among
        // the errors.
        EXPECT_NE(all.find(c.message), std::string::npos) << c.what << ":\n" << all;
    }
}

TEST(DataCheck, AOneRowPhaseJustBeforeTheLastIsWarnedOf) {
    EXPECT_EQ(dataSetWarnings(shipped()), std::vector<std::string>{});
    DataSet d = shipped();
    auto& rows = d.find("bossdata/Stage2_Boss_Hard_Pattern.bin")->rows;
    std::erase_if(rows, [](const auto& r) { return r[2] == 60; });  // phase 2 gives way to one row
    // Index 4 is where the removed phase began, behind the four rows of the first. There a
    // threshold of 100 still keeps the falling order, so the table passes checkDataSet and only
    // the warning is left.
    rows.insert(rows.begin() + 4, {3, 20, 100});
    auto warnings = dataSetWarnings(d);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Stage2_Boss_Hard_Pattern.csv"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("a phase of one row just before the last"), std::string::npos) << warnings[0];
    EXPECT_EQ(checkDataSet(d), std::vector<std::string>{}) << "a warning, not an error";
}

TEST(DataCheck, ValuesThatDoNotFitTheFileAreRejectedWhenRead) {
    struct Case {
        std::string path, text, message;
    } cases[] = {
        {datafiles::bossParam(3), "# life, score, powers\n1,2,3\n",
         "bossdata/Stage3_Boss_Param.csv:2: row 1 holds 3 values; the rows of this file hold 8"},
        {datafiles::paramater("TeskParam"), "1000,100,x,200,10,10\n", "row 1, column 3: \"x\" is not a number"},
        {datafiles::paramater("TeskParam"), "1000,100,70000,200,10,10\n", "70000 is not a whole number from 0 to 65535"},
        {datafiles::paramater("TeskParam"), "1000,100,1.5,200,10,10\n", "1.5 is not a whole number from 0 to 65535"},
        {datafiles::enemyPattern(1, "Easy"), "0,0,10,30,100\n0,0,-129,30,0\n",
         "row 2, column 3: -129 is not a whole number from -128 to 127"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        parseTable(*datafiles::layoutOf(c.path), c.text, errors);
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    }
}

// A value that is reported is not kept: the checks that follow convert every value to an integer.
TEST(DataCheck, ARefusedValueIsHeldAsZeroNeverConverted) {
    std::vector<std::string> errors;
    // Five of the six values are refused, and 1e400 is too large even for a double. Each leaves a
    // 0 in its place, so the 7 stays in column 6. Converting NaN or an out-of-range double to an
    // integer would be undefined behaviour.
    DataTable t = parseTable(*datafiles::layoutOf(datafiles::paramater("TeskParam")), "1e20,nan,inf,-inf,1e400,7\n", errors);
    EXPECT_EQ(errors.size(), 5u);
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_EQ(t.rows[0], (std::vector<double>{0, 0, 0, 0, 0, 7}));
}

TEST(DataCheck, MissingTablesAreNamed) {
    std::vector<std::string> errors;
    readDataSet(TESK_SOURCE_DIR "/no-such-folder", errors);
    // A missing folder gives one error for each table of the set instead of stopping at the first,
    // so this number changes whenever a table is added or removed.
    EXPECT_EQ(errors.size(), 48u);
    bool named = false;
    for (const auto& e : errors) named |= e.find("Paramater/ComboRangeParam.csv: missing") != std::string::npos;
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace tesk::testing
