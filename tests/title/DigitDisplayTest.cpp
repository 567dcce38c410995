// The digit setters of the dialogs' score and stage-count displays.
#include <gtest/gtest.h>

#include "TitleFixture.h"
#include "platform/ClipRegistry.h"
#include "shell/title/DigitDisplay.h"

namespace tesk::testing {
namespace {

// A number to draw and the text read back from the display, in which "_" marks a blank place.
struct DigitCase {
    long long value;
    const char* expected;
};

// Each value drawn into a fresh display of the class, then read back.
void expectDrawn(const char* displayClass, void (*set)(Container&, long long), std::string (*read)(const Container&),
                 std::initializer_list<DigitCase> cases) {
    for (auto [value, expected] : cases) {
        // A new display each time, since the setters can leave places untouched and an earlier
        // value would show through.
        auto display = ClipRegistry::create(displayClass);
        ASSERT_TRUE(display) << displayClass;
        set(*display, value);
        EXPECT_EQ(read(*display), expected) << displayClass << " " << value;
    }
}

class DigitDisplayTest : public RuntimeTest {};

// From 10000000 on the display stops at all nines; dropping the eighth digit would show 0000000
// instead.
TEST_F(DigitDisplayTest, ScoreTextSetFillsSevenPlacesFromTheUnits) {
    expectDrawn("mc_score", ScoreTextSet, scoreShown,
                {{0, "0000000"}, {1234, "0001234"}, {9999999, "9999999"}, {10000000, "9999999"}, {123456789, "9999999"}});
}

// Zero still shows its units digit, and only the places in front of it are blank.
TEST_F(DigitDisplayTest, StageNumSetBlanksTheLeadingPlaces) {
    expectDrawn("mc_endless_stage_num", StageNumSet, stageShown, {{0, "___0"}, {7, "___7"}, {42, "__42"}, {9999, "9999"}});
}

TEST_F(DigitDisplayTest, ValuesThatDoNotFitLeaveTheDisplayAsItWas) {
    auto score = ClipRegistry::create("mc_score");
    ScoreTextSet(*score, 98765);
    // Two digits replace only the last two places, so 0098765 becomes 0098712; the -5 after it
    // changes nothing.
    ScoreTextSet(*score, 12);  // higher places keep their digits
    ScoreTextSet(*score, -5);
    EXPECT_EQ(scoreShown(*score), "0098712");

    auto stage = ClipRegistry::create("mc_endless_stage_num");
    StageNumSet(*stage, 35);
    // Five digits for four places: unlike the score, a stage count is not limited to nines but
    // ignored.
    StageNumSet(*stage, 10000);
    StageNumSet(*stage, -1);
    EXPECT_EQ(stageShown(*stage), "__35");
}

}  // namespace
}  // namespace tesk::testing
