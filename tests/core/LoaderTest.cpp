/*
 * Checks the way of package data from raw bytes to the tables the game reads. Bytes are decoded
 * into records of fixed width, a loader receives them on later ticks, and the values land in
 * static tables such as EnemyParam, OtherParam and ScoreParam or in the loader's own rows. A test
 * first writes its files, then sets the globals that name a file or pick a column, builds the
 * loader and runs ticks until it reports completion or failure. The written values encode their
 * own position, so an expected number tells which record and word it came from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "CoreTest.h"
#include "core/data/BinaryRecords.h"
#include "core/data/BossDataBynary.h"
#include "core/data/DataFiles.h"
#include "core/data/DataFileLoader.h"
#include "core/data/DataRules.h"
#include "core/data/LoadBynary.h"
#include "core/data/OtherParamBynary.h"
#include "core/data/ParamaterBynary.h"

namespace tesk::testing {
namespace {

// Expected numbers can be read backwards: 404 is 100 * 4 + 3 + 1, so it came from record 4, word
// 3, both counted from 0.
class LoaderTest : public CoreTest {
protected:
    // `records` records of the file's width; value = 100 * record + word + 1 unless `fill` is given.
    void writeRecords(const std::string& path, int records, int fill = -1) {
        auto layout = datafiles::layoutOf(path);
        // A failed ASSERT returns from this helper only. The calling test goes on without the file
        // and fails later at its own checks.
        ASSERT_TRUE(layout) << path;
        std::vector<double> values;
        // A `fill` of 0 is a real value, which is why the default that selects the pattern is
        // negative.
        for (int r = 0; r < records; ++r)
            for (int w = 0; w < layout->width; ++w) values.push_back(fill >= 0 ? fill : 100 * r + w + 1);
        writePackageFile(path, encodeValues(values, layout->encoding));
    }
    void writeChain() {
        // Each file gets just its smallest accepted number of records. Tests that need more
        // records or other values write that file again afterwards, which replaces it.
        for (const auto& f : datafiles::all()) writeRecords(f.path, f.minRecords);
    }
    template <class Loader>
    void tickUntilDone(const Loader& l, int limit = 40) {
        // Stops at completion, at the first failure text or after `limit` ticks, and asserts
        // nothing itself. Callers must check GetComp, or a loader that hangs would pass unnoticed.
        for (int i = 0; i < limit && !l.GetComp() && l.GetFailure().empty(); ++i) ticks(1);
    }
};

// The count is the byte length divided by word size times width, rounded down. 25 bytes of Float32
// at width 3 take 12 bytes a record, which gives 2 records and leaves one byte over.
TEST_F(LoaderTest, OnlyCompleteRecordsAreKept) {
    struct Case {
        std::string bytes;
        DataEncoding encoding;
        int width;
        std::size_t records;
    } cases[] = {
        {std::string(12, '\1'), DataEncoding::SignedByte, 5, 2},  // the last two bytes dropped
        {std::string(13, '\1'), DataEncoding::Word16, 3, 2},      // 6 words and an odd byte
        {std::string(11, '\1'), DataEncoding::Word16, 3, 1},      // 5 words: one record and two words
        {std::string(5, '\1'), DataEncoding::Word16, 3, 0},
        {std::string(), DataEncoding::Word16, 3, 0},
        {std::string(25, '\1'), DataEncoding::Float32, 3, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeRecords(c.bytes, c.encoding, c.width).size(), c.records) << c.bytes.size() << " bytes";
}

TEST_F(LoaderTest, WordsAreUnsignedBigEndianAndBytesSigned) {
    // 65535 would come out as -1 if words were signed, and 0x0102 would be 513 instead of 258 in
    // the other byte order.
    auto words16 = decodeIntRecords(words({65535, 0x0102, 0}), DataEncoding::Word16, 3);
    EXPECT_EQ(words16, (std::vector<std::vector<int>>{{65535, 258, 0}}));
    // The length 5 is passed because the text starts with a zero byte, which would otherwise end
    // it at once. 0xFB is 251, and 251 - 256 gives -5.
    auto bytes = decodeIntRecords(std::string("\x00\x02\x03\x1E\xFB", 5), DataEncoding::SignedByte, 5);
    EXPECT_EQ(joinRow(bytes[0]), "0,2,3,30,-5");
}

// Soldiers take two records a stage, plain then red, so stage index 4 has its red soldier in
// record 2 * 4 + 1 = 9. Objects follow from record 10, so index 2 is record 12. Within a record
// come three words each for Easy, Normal and Hard, in the order score, attack, life.
TEST_F(LoaderTest, SoldierAndObjectRecordsLandByStageDifficultyAndColumn) {
    writeRecords(datafiles::paramater("Object_Paramater"), 15);
    ParamaterBynary loader(Global::G_STORY_NUM);
    EXPECT_FALSE(loader.GetComp()) << "the file arrives on a later tick";
    tickUntilDone(loader);
    ASSERT_TRUE(loader.GetComp());
    // Record 4 is the plain soldier of stage 3: words 3, 4, 5 are its Normal score, attack and life.
    EXPECT_EQ(EnemyParam::E_NORMAL_SCORE_ARY[2], 404);
    EXPECT_EQ(EnemyParam::E_NORMAL_ATTACK_ARY[2], 405);
    EXPECT_EQ(EnemyParam::E_NORMAL_LIFE_ARY[2], 406);
    EXPECT_EQ(EnemyParam::E_EASY_SCORE_ARY[2], 401);
    // Hard life is the last of the nine words: 100 * 4 + 8 + 1 = 409.
    EXPECT_EQ(EnemyParam::E_HARD_LIFE_ARY[2], 409);
    // Record 9 is the red soldier of stage 5; record 12 the axe (kind 2).
    EXPECT_EQ(EnemyParam::E_P_HARD_ATTACK_ARY[4], 908);
    EXPECT_EQ(EnemyParam::OBJ_EASY_LIFE_ARY[2], 1203);
    EXPECT_EQ(EnemyParam::OBJ_HARD_SCORE_ARY[3], 1307);
    EXPECT_EQ(EnemyParam::E_EASY_SCORE_ARY[5], 0) << "past the end reads 0";
}

// The difficulty is changed while the chain is under way, to show that columns are picked when a
// file completes and not when the loader is built.
TEST_F(LoaderTest, WholeChainAndTheDifficultyAtCompletion) {
    writeChain();
    writeRecords(datafiles::paramater("BossScoreParam"), 10);
    Global::G_DIFFICULTY_STRING = "Normal";
    OtherParamBynary loader;
    // Change the difficulty once "ComboChance_Num" (step 6) is in, before "ComboPlusParam" completes.
    for (int i = 0; i < 40 && OtherParam::COMBO_START_NUM.at(0, 0) == 0; ++i) ticks(1);
    // The chain must still be running here. Had it finished already, the switch to Hard would come
    // too late and the checks below would prove nothing.
    ASSERT_FALSE(loader.GetComp());
    Global::G_DIFFICULTY_STRING = "Hard";
    tickUntilDone(loader);
    ASSERT_TRUE(loader.GetComp()) << loader.GetFailure();

    EXPECT_EQ(OtherParam::MEAT_PARAM_ARR[5], 206);
    EXPECT_EQ(OtherParam::HARD_TESK_PARAM_ARR[4], 205);
    EXPECT_EQ(OtherParam::COMBO_RENGEKI_PARAM_ARR.at(12, 3), 1204);
    EXPECT_EQ(OtherParam::COMBO_SHINGAN_PARAM_ARR.at(8, 1), 802);
    for (int r = 0; r < 6; ++r) EXPECT_EQ(ScoreParam::G_COMBO_PLUS_ARR[r], 100 * r + 5) << "Hard is word 4";
    EXPECT_EQ(ScoreParam::S_MIN_MAX_NUM_ARY.at(3, 0), 301);
    // Hard is word 2 in this file, not word 4 as in the combo table. Record 0 gives 2 + 1 = 3 and
    // record 1 gives 100 + 2 + 1 = 103.
    EXPECT_EQ(ScoreParam::G_DOUBLE_SLASH, 3);
    EXPECT_EQ(ScoreParam::G_TRIPLE_SLASH, 103);
    EXPECT_EQ(ScoreParam::SCORE_BOSS_DEFEAT.at(7, 0), 701) << "record 7 is row 7";
    // Record 2 goes to SCORE_BOSS_SUB instead, so its row here stays 0.
    EXPECT_EQ(ScoreParam::SCORE_BOSS_DEFEAT.at(2, 0), 0);
    EXPECT_EQ(ScoreParam::SCORE_BOSS_SUB.at(2, 0), 201);
}

// A difficulty without a column is no load failure: the chain still completes, and only the values
// picked by difficulty keep what they held before. Hard would have stored 3 in G_DOUBLE_SLASH, so
// the 100 cannot have come from the file.
TEST_F(LoaderTest, AnUnknownDifficultyLeavesThePickedValues) {
    writeChain();
    Global::G_DIFFICULTY_STRING = "Medium";
    OtherParamBynary loader;
    tickUntilDone(loader);
    ASSERT_TRUE(loader.GetComp());
    EXPECT_EQ(ScoreParam::G_COMBO_PLUS_ARR[1], 0);
    EXPECT_EQ(ScoreParam::G_DOUBLE_SLASH, 100);
    EXPECT_EQ(ScoreParam::S_MIN_MAX_NUM_ARY.at(1, 0), 101) << "the combo levels load all the same";
}

TEST_F(LoaderTest, ZeroDivisorsFromTheHeroTableBecomeOne) {
    writeChain();
    // Replaces the patterned hero table by three records of zeros, one for each difficulty.
    writeRecords(datafiles::paramater("TeskParam"), 3, 0);
    OtherParamBynary loader;
    ::testing::internal::CaptureStderr();
    tickUntilDone(loader);
    // The capture ends before the first ASSERT. An early return with it still open would break the
    // next test that starts one.
    std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(loader.GetComp());
    for (const auto* hero :
         {&OtherParam::EASY_TESK_PARAM_ARR, &OtherParam::NORMAL_TESK_PARAM_ARR, &OtherParam::HARD_TESK_PARAM_ARR}) {
        // The first four columns are divisors and become 1. The message counts rows and columns
        // from 1, so record 0, word 0 is reported as row 1, column 1.
        for (int col = 0; col < 4; ++col) EXPECT_EQ((*hero)[col], 1);
        EXPECT_EQ((*hero)[4], 0) << "the attack is no divisor";
    }
    EXPECT_NE(err.find("Paramater/TeskParam.bin, row 1, column 1: a life rate of 0 divides by zero; using 1"),
              std::string::npos)
        << err;
}

TEST_F(LoaderTest, EnemyPatternRows) {
    Global::G_STORY_EPISODES = 3;
    Global::G_DIFFICULTY_STRING = "Hard";
    // The name must match the stage and difficulty set above. Of the 12 bytes, two records of 5
    // are kept and the last two bytes dropped. The length is given because the text holds zero
    // bytes.
    writePackageFile("enemy_data/Stage3_Hard_Enemy_Pattern.bin", std::string("\x00\x02\x03\x1E\x05\x08\x02\xFB\x00\x00"
                                                                             "\x01\x02",
                                                                             12));
    LoadBynary loader(Global::G_STORY_NUM);
    tickUntilDone(loader);
    ASSERT_TRUE(loader.GetComp());
    EXPECT_EQ(loader.DataGet(), (std::vector<std::string>{"0,2,3,30,5", "8,2,-5,0,0"}));
    // FlagReset takes back the completion mark and ObjDelete empties the rows, so a caller has to
    // read DataGet before ObjDelete.
    loader.FlagReset();
    EXPECT_FALSE(loader.GetComp());
    loader.ObjDelete();
    EXPECT_TRUE(loader.DataGet().empty());
}

TEST_F(LoaderTest, BossDataChain) {
    Global::G_STORY_EPISODES = 5;
    Global::G_DIFFICULTY_STRING = "Easy";
    // Every file the stage 5 boss needs is written before the loader starts, because one missing
    // table stops the chain.
    writeRecords(datafiles::bossParam(5), 3);
    writeRecords(datafiles::paramater("Confront_Renda_Param"), 3);
    writeRecords(datafiles::paramater("Confront_Early_Param"), 2);
    // Motions the stage 5 boss has, thresholds that fall to a last phase at 0.
    writePackageFile(datafiles::bossPattern(5, "Easy"),
                     encodeValues({1, 30, 100, 9, 40, 100, 12, 50, 50, 3, 60, 0}, DataEncoding::Word16));
    BossDataBynary loader(Global::G_STORY_NUM);
    tickUntilDone(loader);
    ASSERT_TRUE(loader.GetComp()) << loader.GetFailure();
    ASSERT_EQ(loader.m_aBossParam.size(), 3u);
    EXPECT_EQ(loader.m_aBossParam[1], "101,102,103,104,105,106,107,108,109,110") << "stage 5 rows hold 10 values";
    ASSERT_EQ(loader.m_aBossPattern.size(), 4u);
    EXPECT_EQ(loader.m_aBossPattern[3], "3,60,0");
    // 209 is record 2, word 8, and the 101 below is record 1, word 0, so each stage's array takes
    // its own record of the table.
    EXPECT_EQ(OtherParam::STAGE4_CONFRONT_RENDA_ARR[8], 209);
    EXPECT_EQ(OtherParam::STAGE5_CONFRONT_EARLY_ARR[0], 101);
}

TEST_F(LoaderTest, MissingOrShortFilesFailOnceByName) {
    // Thirteen whole records are still too few for this table, so the loader must refuse the file
    // and not fill only part of its arrays.
    writeRecords(datafiles::paramater("Object_Paramater"), 13);
    Global::G_STORY_EPISODES = 2;
    Global::G_DIFFICULTY_STRING = "Normal";
    // Gets the boss loader past its first file, so that the failure comes from the second one.
    writeRecords(datafiles::bossParam(2), 3);
    ::testing::internal::CaptureStderr();
    ParamaterBynary objects(0);
    LoadBynary pattern(0);
    BossDataBynary boss(0);  // stops at the missing renda table
    // More ticks than the failures need, so that a message repeated on later ticks would show up
    // in the captured text.
    ticks(10);
    std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(objects.GetComp());
    EXPECT_NE(objects.GetFailure().find("Paramater/Object_Paramater.bin holds 13"), std::string::npos);
    EXPECT_FALSE(pattern.GetComp());
    EXPECT_NE(pattern.GetFailure().find("enemy_data/Stage2_Normal_Enemy_Pattern.bin"), std::string::npos);
    EXPECT_FALSE(boss.GetComp());
    // Rows loaded before the failure stay in place, so only GetComp tells whether the data is
    // whole.
    EXPECT_EQ(boss.m_aBossParam.size(), 3u);
    EXPECT_NE(boss.GetFailure().find("Paramater/Confront_Renda_Param.bin"), std::string::npos);
    for (const auto* f : {&objects.GetFailure(), &pattern.GetFailure(), &boss.GetFailure()}) {
        auto first = err.find(*f);
        EXPECT_NE(first, std::string::npos) << *f;
        // The second search starts one character after the first hit, so it finds only a repeat of
        // the same message.
        EXPECT_EQ(err.find(*f, first + 1), std::string::npos) << "reported once: " << *f;
    }
}

// The inner block destroys the loader before any tick has run. Record 0, word 0 of the file is 1,
// so the 0 checked at the end shows that the late file stored nothing through the dead loader.
TEST_F(LoaderTest, ALoaderDroppedBeforeItsFileArrivesIsNotCalled) {
    writeRecords(datafiles::paramater("Object_Paramater"), 14);
    { ParamaterBynary gone(0); }
    ticks(2);
    EXPECT_EQ(EnemyParam::E_EASY_SCORE_ARY[0], 0);
}


// A damaged package file of the right size loads all the same: every value the game cannot play
// is named and replaced, so that what the game gets breaks no rule that has a replacement.
TEST_F(LoaderTest, GarbageOfTheRightSizeLoadsAsValuesTheGameCanPlay) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(5);
    for (const auto& layout : datafiles::all()) {
        if (layout.encoding == DataEncoding::Float32) continue;
        SCOPED_TRACE(layout.path);
        // At least 40 records, counted in bytes: a Word16 file of width 3 with a small minimum
        // gets 40 * 3 * 2 = 240.
        std::string bytes(static_cast<std::size_t>(std::max(layout.minRecords, 40) * layout.width) *
                              (layout.encoding == DataEncoding::Word16 ? 2 : 1),
                          '\0');
        for (auto& b : bytes) b = static_cast<char>(rng());
        writePackageFile(layout.path, bytes);
        DataFileLoader reader;
        DataRecords got;
        ::testing::internal::CaptureStderr();
        // The records are copied out so that they can be checked after the callback has returned.
        reader.load(layout.path, [&](const DataRecords& records) { got = records; });
        for (int i = 0; i < 5 && reader.inFlight(); ++i) ticks(1);
        std::string err = ::testing::internal::GetCapturedStderr();
        ASSERT_FALSE(got.empty()) << reader.failure();
        // The rules are run again over what the loader handed out. A finding that still offers a
        // replacement means a bad value got through, while findings without one may remain.
        for (const auto& p : applyDataRules(layout.path, got)) EXPECT_FALSE(p.replacement) << "left: " << p.message;
        // Decoding the same bytes without the loader tells whether a message is due. The
        // comparison works both ways: damaged data must be reported, and data that breaks no rule
        // must stay silent.
        DataRecords original = decodeRecords(bytes, layout.encoding, layout.width);
        bool damaged = !applyDataRules(layout.path, original).empty();
        EXPECT_EQ(err.find("tesk: data file " + layout.path) != std::string::npos, damaged) << err;
    }
}

}  // namespace
}  // namespace tesk::testing
