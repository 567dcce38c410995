// The score and the percentage, read back from the pictures in their cells.
#include <gtest/gtest.h>

#include "HudTest.h"
#include "hud/mc_enemy_percent.h"
#include "hud/mc_score_object.h"

namespace tesk::testing {
namespace {

class ReadoutsTest : public HudTest {};

TEST_F(ReadoutsTest, TheScoreIsZeroPaddedToSevenDigitsAndCappedOnScreen) {
    mc_score_object score(*scene);
    EXPECT_EQ(shown(score.cells()), "0000000");
    struct Step {
        int score;
        const char* shows;
    };
    const Step steps[] = {
        {1234, "0001234"},     {9999999, "9999999"}, {10000000, "9999999"},  // ten million or more shows the cap
        {1234, "0001234"},     {123456789, "9999999"}, {0, "0000000"}, {7, "0000007"},
        {-50, "0000007"},  // a negative score is not drawn
    };
    for (auto& s : steps) {
        score.funcScoreText(s.score);
        EXPECT_EQ(shown(score.cells()), s.shows) << s.score;
    }
}

TEST_F(ReadoutsTest, AnUnchangedScoreIsNotRedrawn) {
    mc_score_object score(*scene);
    score.funcScoreText(42);
    auto* pixels = score.cells().cells()[6].bitmap()->bitmapData.get();
    score.funcScoreText(42);
    EXPECT_EQ(score.cells().cells()[6].bitmap()->bitmapData.get(), pixels);
}

TEST_F(ReadoutsTest, ScoreCellsStandFourUnitsApartAtFourFifths) {
    mc_score_object score(*scene);
    for (int i = 0; i < 7; ++i) {
        auto& b = *score.cells().cells()[std::size_t(i)].bitmap();
        EXPECT_DOUBLE_EQ(b.x, 215 + 28 * i);
        EXPECT_DOUBLE_EQ(b.getBounds().width, 24);
        EXPECT_TRUE(b.smoothing);
    }
}

TEST_F(ReadoutsTest, ThePercentageRightAlignsUpToTwoDigits) {
    mc_enemy_percent percent(*scene);
    EXPECT_EQ(shown(percent.cells()), "100%");
    struct Step {
        int percent;
        const char* shows;
    };
    const Step steps[] = {
        {42, " 42%"}, {5, "  5%"}, {0, "  0%"}, {100, "100%"}, {99, " 99%"},
        {-3, " 99%"},    // not drawn: no glyph for a sign
        {250, "100%"},   // three digits read as the full gauge
        {1000, "100%"},  // four digits are not drawn
    };
    for (auto& s : steps) {
        percent.PercentChk(s.percent);
        EXPECT_EQ(shown(percent.cells()), s.shows) << s.percent;
    }
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(percent.cells().cells()[std::size_t(i)].bitmap()->x, 495 + 30 * i);
}

}  // namespace
}  // namespace tesk::testing
