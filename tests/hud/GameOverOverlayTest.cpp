// The continue prompt and the game-over caption, and what the overlay reports when it leaves.
#include <gtest/gtest.h>

#include "HudTest.h"
#include "hud/mc_gameover_object.h"

namespace tesk::testing {
namespace {

class GameOverOverlayTest : public HudTest {
protected:
    // Shared ownership keeps the overlay readable after it has left the scene, so the tests can
    // still check its frame and flag then.
    std::shared_ptr<mc_gameover_object> overlay;
    // Frame in which the Removed event arrived; -1 means it has not arrived, which is what gone()
    // tests.
    long long removedAt = -1;
    Listener onRemoved = Listener([this](Event&) { removedAt = rt->frame(); });

    // The globals are set before the overlay is built and added, so both steps see the test's
    // values. Boss life 40 is a marker: it must survive when continues are left and drop to 0 when
    // none are.
    void open(int continues) {
        Global::G_CONTINUE_NUM = continues;
        Global::G_CONTINUE_BOSS_LIFE = 40;
        overlay = std::make_shared<mc_gameover_object>();
        scene->addChild(overlay);
        overlay->addEventListener(events::Removed, onRemoved);
        ticks(1);
    }
    const DisplayObject& button(const char* name) { return *overlay->getChildByName(name); }
    bool gone() { return removedAt >= 0; }
};

TEST_F(GameOverOverlayTest, WithContinuesLeftItAsksAndShowsHowMany) {
    for (int left : {1, 2}) {
        open(left);
        EXPECT_EQ(overlay->currentLabel(), "continue");
        EXPECT_FALSE(overlay->isPlaying());
        EXPECT_EQ(overlay->child<MovieClip>("cont_num")->currentFrame(), left);
        EXPECT_EQ(Global::G_CONTINUE_BOSS_LIFE, 40);
        ticks(60);
        EXPECT_FALSE(gone());
        // Taking the overlay off by hand can also set removedAt, so it goes back to -1 before the
        // next count is tried.
        scene->removeChild(*overlay);
        removedAt = -1;
    }
}

TEST_F(GameOverOverlayTest, YesContinuesAndTheOtherButtonNoLongerAnswers) {
    open(2);
    tap(button("yes"));
    ticks(1);
    // The flag is already true while the overlay is still leaving, so the tap on "no" that follows
    // would show up as a change to it.
    EXPECT_TRUE(overlay->flag);
    tap(button("no"));  // still on screen while the prompt leaves
    ASSERT_TRUE(tickUntil([&] { return gone(); }, 20));
    EXPECT_EQ(overlay->currentFrame(), mc_gameover_object::ContinuedFrame);
    EXPECT_TRUE(overlay->flag);
}

TEST_F(GameOverOverlayTest, NoLeadsToTheCaptionWhichOnlyATapEnds) {
    open(1);
    tap(button("no"));
    ticks(1);
    EXPECT_EQ(overlay->currentLabel(), "gameover");
    tap(*overlay);  // too early: the caption is still coming
    ASSERT_TRUE(tickUntil([&] { return overlay->currentFrame() == mc_gameover_object::CaptionFrame; }, 30));
    // Sixty frames without a tap show that the caption waits instead of timing out.
    ticks(60);
    EXPECT_EQ(overlay->currentFrame(), mc_gameover_object::CaptionFrame);
    EXPECT_FALSE(gone());
    tap(*overlay);
    ticks(1);
    tap(*overlay);  // a second tap changes nothing
    ASSERT_TRUE(tickUntil([&] { return gone(); }, 20));
    EXPECT_EQ(overlay->currentFrame(), mc_gameover_object::LastFrame);
    EXPECT_FALSE(overlay->flag);
    // The counter still stands at the value the listener stored, so the wait ended in the very
    // frame of the removal.
    EXPECT_EQ(rt->frame() - removedAt, 0);
}

TEST_F(GameOverOverlayTest, WithoutContinuesItGoesStraightToTheCaption) {
    open(0);
    EXPECT_EQ(Global::G_CONTINUE_BOSS_LIFE, 0);
    EXPECT_EQ(overlay->currentLabel(), "gameover");
    EXPECT_FALSE(overlay->getChildByName("yes"));
    ASSERT_TRUE(tickUntil([&] { return overlay->currentFrame() == mc_gameover_object::CaptionFrame; }, 30));
    tap(*overlay);
    ASSERT_TRUE(tickUntil([&] { return gone(); }, 20));
    EXPECT_FALSE(overlay->flag);
}

}  // namespace
}  // namespace tesk::testing
