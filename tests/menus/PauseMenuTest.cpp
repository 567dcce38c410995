// The pause protocol as the HUD menu button and the pause menu drive it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PauseMenuFixture.h"

namespace tesk::testing {
namespace {

// Checks the order in which the HUD menu button and the pause menu change the shared flags, send
// their events and add or remove the menu. The fixture's listener on the root notes each event
// with the state at that moment, and itself sets Global::G_PAUSE_FLAG on PAUSE and clears it on
// RESUME. Tests compare those notes with the state after the touch, so a wrong order shows even
// where the end state is right.
TEST_F(PauseMenuTest, TheButtonIsRefusedWhileLockedOrPaused) {
    struct Case {
        bool locked, paused;
    };
    for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(::testing::Message() << "locked " << c.locked << ", paused " << c.paused);
        Global::G_MENU_PUSH_FLAG = c.locked;
        Global::G_PAUSE_FLAG = c.paused;
        tap(*button);
        EXPECT_TRUE(heard.empty());
        EXPECT_FALSE(Global::G_MENU_OPEN_FLAG);
        EXPECT_EQ(menu->parent(), nullptr);
    }
}

TEST_F(PauseMenuTest, PauseIsHeardBeforeTheMenuIsAddedOnTop) {
    auto other = std::make_shared<Sprite>();
    // Added after the button, this sprite is the topmost child, so the menu passes the index check
    // only if it goes above it.
    root->addChild(other);
    openMenu();
    ASSERT_EQ(heardTypes(), std::vector<std::string>{PauseEvents::PAUSE});
    // The note was taken while PAUSE was being sent: the open flag was already up, but the menu
    // was not yet on the root.
    EXPECT_FALSE(heard[0].menuShown);
    EXPECT_TRUE(heard[0].menuOpenFlag);
    EXPECT_EQ(root->getChildIndex(*menu), static_cast<int>(root->numChildren()) - 1);
    // The game is paused with the menu open: the button shows its second look.
    ticks(1);
    EXPECT_EQ(button->currentFrame(), 2);
}

TEST_F(PauseMenuTest, ResumeClosesTheMenuFirstAndCanBeRepeated) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        heard.clear();
        openMenu();
        tap(menuButton("Btn_1"));
        ASSERT_EQ(heardTypes(), (std::vector<std::string>{PauseEvents::PAUSE, PauseEvents::RESUME}));
        EXPECT_TRUE(heard[1].menuShown);  // sent from the menu, bubbling up to the root
        EXPECT_FALSE(heard[1].menuOpenFlag);
        EXPECT_EQ(menu->parent(), nullptr);
        EXPECT_FALSE(Global::G_MENU_OPEN_FLAG);
        // The button takes its look from the flags on a tick, not at the moment they change.
        ticks(1);
        EXPECT_EQ(button->currentFrame(), 1);
    }
}

TEST_F(PauseMenuTest, TheCrossFollowsTheLockAndPausedWithoutTheMenuKeepsTheLook) {
    Global::G_MENU_PUSH_FLAG = true;
    ticks(1);
    EXPECT_TRUE(button->getChildByName("batu")->visible);
    Global::G_MENU_PUSH_FLAG = false;
    ticks(1);
    EXPECT_FALSE(button->getChildByName("batu")->visible);
    // The second look is set by hand to show that a pause without the menu leaves it alone; the
    // first comes back once the pause ends.
    button->gotoAndStop(2);
    Global::G_PAUSE_FLAG = true;  // the app went to the background: no menu
    ticks(1);
    EXPECT_EQ(button->currentFrame(), 2);
    Global::G_PAUSE_FLAG = false;
    ticks(1);
    EXPECT_EQ(button->currentFrame(), 1);
}

TEST_F(PauseMenuTest, BackToTheTitleFromABattleOnlyRaisesTheFlag) {
    for (int mode : {Global::G_STORY_MODE, Global::G_ENDLESS_MODE}) {
        SCOPED_TRACE(mode);
        Global::G_MODE_STATE = mode;
        // The previous round raised this flag, so without the reset the check below would pass by
        // itself.
        Global::G_MENU_BACK_FLAG = false;
        Global::G_PAUSE_FLAG = false;  // as the root's "story" frame leaves it
        heard.clear();
        root->gotoAndStop(RootScene::STORY);
        openMenu();
        press(centre(menuButton("Btn_4")));  // it acts on the touch-down
        EXPECT_TRUE(Global::G_MENU_BACK_FLAG);
        EXPECT_FALSE(Global::G_MENU_OPEN_FLAG);
        EXPECT_TRUE(Global::G_PAUSE_FLAG);  // nothing moves until the battle tears down
        // No BACK_TITLE is sent from a battle, unlike from training, and the root stays on its
        // frame.
        EXPECT_EQ(heardTypes(), std::vector<std::string>{PauseEvents::PAUSE});
        EXPECT_EQ(root->currentLabel(), RootScene::STORY);
        EXPECT_EQ(menu->parent(), nullptr);
        // Lifts the finger so that the next round starts with none down.
        release(centre(menuButton("Btn_4")));
    }
}

TEST_F(PauseMenuTest, BackToTheTitleFromTrainingIsHeardThenTheRootGoesThroughInit) {
    Global::G_MODE_STATE = Global::G_TREANING_MODE;
    root->gotoAndStop(RootScene::TREANING);
    openMenu();
    press(centre(menuButton("Btn_4")));
    ASSERT_EQ(heardTypes(), (std::vector<std::string>{PauseEvents::PAUSE, PauseEvents::BACK_TITLE}));
    // The root was still on the training frame when BACK_TITLE was heard; it moves to "init"
    // afterwards, within the same press.
    EXPECT_EQ(heard[1].rootLabel, RootScene::TREANING);
    EXPECT_TRUE(Global::G_MENU_BACK_FLAG);
    EXPECT_FALSE(Global::G_MENU_OPEN_FLAG);
    EXPECT_EQ(root->currentLabel(), RootScene::INIT);
    EXPECT_EQ(menu->parent(), nullptr);
    // The quiet root lets "init" play on and stops on its other labels, so one tick leads to the
    // title and stays there.
    ticks(1);
    EXPECT_EQ(root->currentLabel(), RootScene::TITLE);
}

}  // namespace
}  // namespace tesk::testing
