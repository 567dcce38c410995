// The digit setters of the dialogs' score and stage-count displays.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/ClipRegistry.h"
#include "shell/title/DigitDisplay.h"

namespace tesk {
namespace {

// The digit shown by each place, most significant first; '_' for the blank frame 11.
std::string shown(const Container& display, std::initializer_list<const char*> places) {
    std::string out;
    for (auto* p : places) {
        auto digit = display.child<MovieClip>(p);
        if (!digit) return "missing " + std::string(p);
        int f = digit->currentFrame();
        out += f == 11 ? '_' : static_cast<char>('0' + f - 1);
    }
    return out;
}

std::string scoreShown(const Container& d) { return shown(d, {"seven", "six", "five", "four", "three", "two", "one"}); }
std::string stageShown(const Container& d) { return shown(d, {"sou", "hund", "ten", "one"}); }

class DigitDisplayTest : public testing::RuntimeTest {};

TEST_F(DigitDisplayTest, ScoreTextSetFillsSevenPlacesFromTheUnits) {
    struct Case {
        long long value;
        const char* expected;
    };
    for (auto [value, expected] : {Case{0, "0000000"}, Case{1234, "0001234"}, Case{9999999, "9999999"},
                                   Case{10000000, "9999999"}, Case{123456789, "9999999"}}) {
        auto display = ClipRegistry::create("mc_score");
        ASSERT_TRUE(display);
        ScoreTextSet(*display, value);
        EXPECT_EQ(scoreShown(*display), expected) << value;
    }
}

TEST_F(DigitDisplayTest, ScoreTextSetLeavesHigherPlacesAsTheyWere) {
    auto display = ClipRegistry::create("mc_score");
    ScoreTextSet(*display, 98765);
    ScoreTextSet(*display, 12);
    EXPECT_EQ(scoreShown(*display), "0098712");
    ScoreTextSet(*display, -5);
    EXPECT_EQ(scoreShown(*display), "0098712");
}

TEST_F(DigitDisplayTest, StageNumSetBlanksTheLeadingPlaces) {
    struct Case {
        long long value;
        const char* expected;
    };
    for (auto [value, expected] : {Case{0, "___0"}, Case{7, "___7"}, Case{42, "__42"}, Case{9999, "9999"}}) {
        auto display = ClipRegistry::create("mc_endless_stage_num");
        ASSERT_TRUE(display);
        StageNumSet(*display, value);
        EXPECT_EQ(stageShown(*display), expected) << value;
    }
}

TEST_F(DigitDisplayTest, StageNumSetDrawsNothingThatDoesNotFit) {
    auto display = ClipRegistry::create("mc_endless_stage_num");
    StageNumSet(*display, 35);
    StageNumSet(*display, 10000);
    StageNumSet(*display, -1);
    EXPECT_EQ(stageShown(*display), "__35");
}

}  // namespace
}  // namespace tesk
