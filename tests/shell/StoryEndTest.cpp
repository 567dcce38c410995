// The story end and the endless lap end on the root's "story_end" frame, and the captions.
#include <gmock/gmock.h>

#include "RootFixture.h"
#include "shell/Timeline_119.h"
#include "shell/mc_difficult_str_clear_45.h"
#include "shell/mc_story_clear_str_44.h"
#include "battle/mc_main_object.h"
#include "shell/mc_mode_base_debug_317.h"
#include "shell/mc_cutin_end_object_34.h"
#include "shell/mc_story_end_33.h"

namespace tesk::testing {
namespace {

class StoryEndTest : public RootFixture {
protected:
    void SetUp() override {
        RootFixture::SetUp();
        bootToTitle();
    }
    std::shared_ptr<MovieClip> end;
    // The fifth stage cleared.
    void reachStoryEnd(int mode) {
        // The mode is set first because the end clip follows it: talk and story text, or neither
        // talk nor pause and the endless text.
        Global::G_MODE_STATE = mode;
        root->gotoAndStop(RootScene::STORY);
        // Set after the story frame is entered and before the host ends: above 5, "loop" goes on
        // to "story_end".
        Global::G_STORY_EPISODES = 6;
        root->mc_Story->gotoAndStop(mc_main_object::CLEARED);
        ASSERT_EQ(root->currentLabel(), RootScene::STORY_END);
        // The clip is looked up one tick later, so its own first frames have begun by then.
        ticks(1);
        end = root->child<MovieClip>("story_end");
        ASSERT_NE(end, nullptr);
    }
    // Ticks until the clip stands still on the frame.
    void settleOn(MovieClip& clip, int frame) {
        // Both conditions are needed, since a clip may pass through the frame while still playing.
        // The limit of 200 ticks turns a clip that never stops into a failure instead of a hang.
        for (int i = 0; i < 200 && (clip.currentFrame() != frame || clip.isPlaying()); ++i) ticks(1);
        ASSERT_EQ(clip.currentFrame(), frame);
        ASSERT_FALSE(clip.isPlaying());
    }
    void press() { tap(320, 480); }
};

TEST_F(StoryEndTest, StoryModeTalksThenWaitsOnTheClearScreenThenGoesToTheTitle) {
    reachStoryEnd(Global::G_STORY_MODE);
    // Frame 2 holds the talk; the end clip stays there until the talk is over.
    ASSERT_EQ(end->currentFrame(), 2);
    auto talk = end->child<MovieClip>("cutin_end");
    ASSERT_NE(talk, nullptr);
    // The talk stops twice, and each press releases one stop. Pressing before the clip has settled
    // would not test the wait.
    settleOn(*talk, mc_cutin_end_object_34::FIRST_WAIT);
    press();
    settleOn(*talk, mc_cutin_end_object_34::SECOND_WAIT);
    press();
    for (int i = 0; i < 100 && end->currentFrame() == 2; ++i) ticks(1);
    // The local pointer keeps the talk alive after its removal, so its parent can still be read.
    EXPECT_EQ(talk->parent(), nullptr) << "the talk ends and moves the clip on";

    // A press on the way to the clear screen changes nothing.
    for (int i = 0; i < 40 && end->currentFrame() < 20; ++i) ticks(1);
    // Had this early press been remembered, the clip would leave the clear screen at once and the
    // wait checked below would fail.
    press();
    settleOn(*end, mc_story_end_33::CLEAR_SCREEN);
    // Both texts are on the screen in either mode; the alpha decides which one shows.
    EXPECT_EQ(end->getChildByName("story_info")->alpha, 1);
    EXPECT_EQ(end->getChildByName("endless_info")->alpha, 0);
    ticks(5);
    EXPECT_EQ(end->currentFrame(), mc_story_end_33::CLEAR_SCREEN) << "waits for the press";

    // Counted over the whole run from the title on, so a second play at any point would show.
    int cutins = 0;
    for (auto& r : sound.records()) cutins += r.sound == "se_16";
    EXPECT_EQ(cutins, 1);

    press();
    ASSERT_TRUE(runUntil(RootScene::TITLE, 30));
    EXPECT_EQ(root->getChildByName("story_end"), nullptr);
}

TEST_F(StoryEndTest, EndlessLapEndSkipsTheTalkAndStartsTheNextLap) {
    reachStoryEnd(Global::G_ENDLESS_MODE);
    // One tick after the frame was entered the clip is already past frame 2, where the story mode
    // would hold the talk.
    EXPECT_GE(end->currentFrame(), 3);
    EXPECT_EQ(end->getChildByName("cutin_end"), nullptr);
    press();  // too early
    settleOn(*end, mc_story_end_33::CLEAR_SCREEN);
    EXPECT_EQ(end->getChildByName("endless_info")->alpha, 1);
    EXPECT_EQ(end->getChildByName("story_info")->alpha, 0);
    press();
    // The same press that ends a story run at the title starts the next endless lap here.
    ASSERT_TRUE(runUntil(RootScene::STORY, 30));
    EXPECT_NE(root->mc_Story, nullptr);
}

TEST(RootCaptions, PickTheirFrameFromTheGameState) {
    Runtime rt;
    struct Case {
        int mode;
        std::string difficulty;
        int episodes, clearFrame, difficultyFrame, stageFrame;
    };
    // The stage frame is the episode plus one: 3 gives 4. The difficulty frame is 2, 3 or 4 for
    // Easy, Normal and Hard in story mode and 1 in the other modes, so endless Hard gives 1. The
    // clear text uses 2 for story, 3 for endless and 1 otherwise.
    for (const Case& c : {Case{Global::G_STORY_MODE, "Easy", 1, 2, 2, 2}, Case{Global::G_STORY_MODE, "Normal", 3, 2, 3, 4},
                          Case{Global::G_STORY_MODE, "Hard", 5, 2, 4, 6}, Case{Global::G_ENDLESS_MODE, "Hard", 2, 3, 1, 3},
                          Case{Global::G_TITLE_MODE, "Easy", 1, 1, 1, 2}}) {
        SCOPED_TRACE(c.mode * 10 + c.episodes);
        Global::G_MODE_STATE = c.mode;
        Global::G_DIFFICULTY_STRING = c.difficulty;
        Global::G_STORY_EPISODES = c.episodes;
        // New clips for each case, made after the globals are set, so no frame chosen for an
        // earlier case is left over.
        auto clear = std::make_shared<mc_story_clear_str_44>();
        auto difficulty = std::make_shared<mc_difficult_str_clear_45>();
        auto stagePicture = std::make_shared<Timeline_119>();
        // The casts bring the three pointers to one type, which the braced list needs.
        for (auto& clip : {std::static_pointer_cast<MovieClip>(clear), std::static_pointer_cast<MovieClip>(difficulty),
                           std::static_pointer_cast<MovieClip>(stagePicture)})
            rt.stage().addChild(clip);
        rt.run(3);
        EXPECT_EQ(clear->currentFrame(), c.clearFrame);
        EXPECT_EQ(difficulty->currentFrame(), c.difficultyFrame);
        EXPECT_EQ(stagePicture->currentFrame(), c.stageFrame);
        rt.stage().removeChildren();
    }
    // The globals outlive this test, and no fixture resets them here.
    Global::reset();
}

TEST(DebugPanel, PressesPassThroughTheTextFieldOfEachFrame) {
    Runtime rt;
    auto panel = std::make_shared<mc_mode_base_debug_317>();
    rt.stage().addChild(panel);
    for (int frame : {1, 2}) {
        SCOPED_TRACE(frame);
        // The panel starts on frame 1 by itself, so only the second pass has to move it.
        if (frame == 2) panel->gotoAndStop(2);
        rt.run(1);
        EXPECT_FALSE(panel->isPlaying());
        auto field = panel->getChildByName("text" + std::to_string(frame));
        ASSERT_NE(field, nullptr);
        Rect r = field->getBounds();
        // The middle of the text field must hit the panel and not the field, or the field would
        // swallow presses meant for the panel.
        EXPECT_EQ(rt.input().targetAt(r.x + r.width / 2, r.y + r.height / 2), panel);
    }
}

}  // namespace
}  // namespace tesk::testing
