// The combo popup: each labelled play blinks once and ends hidden on frame 1.
#include <gtest/gtest.h>

#include "HudTest.h"
#include "hud/mc_combo_object.h"

namespace tesk::testing {
namespace {

class ComboPopupTest : public HudTest {
protected:
    std::shared_ptr<mc_combo_object> popup = std::make_shared<mc_combo_object>();
    void SetUp() override {
        HudTest::SetUp();
        scene->addChild(popup);
        ticks(1);
    }
    // Whether the popup shows, frame by frame, from the jump until it is back at rest.
    std::string play(const std::string& label) {
        popup->gotoAndPlay(label);
        std::string seen(popup->visible ? "#" : ".");
        for (int i = 0; i < 40 && popup->currentFrame() != 1; ++i) {
            ticks(1);
            seen += popup->visible ? "#" : ".";
        }
        return seen;
    }
};

TEST_F(ComboPopupTest, ItRestsHiddenOnFrameOne) {
    EXPECT_FALSE(popup->visible);
    EXPECT_EQ(popup->currentFrame(), 1);
    ticks(10);
    EXPECT_EQ(popup->currentFrame(), 1);
}

TEST_F(ComboPopupTest, EveryPlayBlinksAndEndsHiddenAtRest) {
    struct Case {
        const char* label;
        const char* seen;
    };
    const Case cases[] = {
        {"start_normal", "######.###########."},  // 2 to 20, hidden on 8
        {"start2", ".#####.############."},       // the band entered: a burst from 22, hidden on 27
        {"start2_normal", "############."},       // 28 to 40
        {"start3", ".#####.############."},
        {"start3_normal", "############."},
        {"start4", ".#####.############."},
        {"start4_normal", "############."},
    };
    for (auto& c : cases) {
        EXPECT_EQ(play(c.label), c.seen) << c.label;
        EXPECT_FALSE(popup->isPlaying());
        ticks(3);
        EXPECT_EQ(popup->currentFrame(), 1);
    }
}

TEST_F(ComboPopupTest, PlayingALabelRestartsARunningPlay) {
    popup->gotoAndPlay("start_normal");
    ticks(10);
    EXPECT_EQ(play("start3_normal"), "############.");
}

TEST_F(ComboPopupTest, TheDigitsLieInNum) {
    auto num = popup->child<MovieClip>("num");
    ASSERT_TRUE(num);
    for (const char* place : {"hund", "ten", "one"}) {
        auto digit = num->child<MovieClip>(place);
        ASSERT_TRUE(digit) << place;
        EXPECT_GE(digit->totalFrames(), 11);
        digit->gotoAndStop(11);
        EXPECT_TRUE(digit->currentArt().empty()) << place << ": frame 11 is blank";
    }
}

}  // namespace
}  // namespace tesk::testing
