// The title's dialogs under the root: what each choice leaves in Global and where the root goes.
#include <gtest/gtest.h>

#include "RootedTitleFixture.h"
#include "platform/services/AlertDialog.h"
#include "shell/title/mc_endless_dialog.h"
#include "shell/title/mc_story_dialog.h"
#include "shell/title/mc_treaning_dialog.h"

namespace tesk::testing {
namespace {

// Opens a dialog from the title, presses one of its buttons and lets it close. The results are
// then read from Global, the root's label and the sounds played.
class DialogFlowTest : public RootedTitleFixture {
protected:
    // Opens the dialog of the title button and waits until its buttons are live.
    std::shared_ptr<MovieClip> open(mc_title_object& title, const char* titleButton) {
        tap(title, titleButton);
        // The dialog is taken to be the title's last child, so this has to follow the tap before
        // anything else is added.
        auto dialog = std::dynamic_pointer_cast<MovieClip>(title.getChildAt(title.numChildren() - 1));
        if (!dialog) {
            ADD_FAILURE() << "no dialog from " << titleButton;
            return nullptr;
        }
        toWaiting(*dialog);
        return dialog;
    }
};

// Values that no dialog writes, so that a field left alone shows.
void markUntouched() {
    // The mode and the continue count are not marked. Rows that close with delete_btn expect
    // G_TITLE_MODE and 2 there.
    Global::G_DIFFICULTY_STRING = "untouched";
    Global::G_MAIN_STATE = Global::G_RESULT_MODE;
    Global::COMBO_NUM = -1;
    Global::G_MENU_BACK_FLAG = true;
}

// Each row is one full pass from title to destination, and the delete_btn rows show that closing
// without a choice leaves the marked fields as they were.
TEST_F(DialogFlowTest, EachChoiceSetsItsFieldsAndSendsTheRootOn) {
    struct Case {
        const char* titleButton;
        const char* dialogButton;
        // Goes into G_GAME_INIT_FLAG. With it set, a story or endless choice leads to "tuto"
        // instead of "story" and the flag is cleared; a training choice goes to "treaning" as
        // usual and leaves it set.
        bool firstRun;
        // What Global and the root hold once the dialog has gone.
        int mode;
        const char* difficulty;
        int mainState, comboNum, continues;
        bool menuBack;  // the story dialog clears it, the endless one leaves it to the root's "story"
        const char* label;
    };
    const int T = Global::G_TITLE_MODE, R = Global::G_RESULT_MODE;
    const Case cases[] = {
        {"story_btn", "easy", false, 1, "Easy", 0, -1, 2, false, "story"},
        {"story_btn", "normal", true, 1, "Normal", 0, -1, 2, false, "tuto"},
        {"story_btn", "hard", false, 1, "Hard", 0, -1, 2, false, "story"},
        {"story_btn", "delete_btn", false, T, "untouched", R, -1, 2, true, "title"},
        {"treaning_btn", "combo_1", false, 2, "untouched", R, 1, 2, false, "treaning"},
        {"treaning_btn", "combo_2", true, 2, "untouched", R, 2, 2, false, "treaning"},
        {"treaning_btn", "combo_3", false, 2, "untouched", R, 3, 2, false, "treaning"},
        {"treaning_btn", "delete_btn", false, T, "untouched", R, -1, 2, true, "title"},
        {"endless_btn", "text_1", false, 3, "Easy", 0, -1, 0, false, "story"},
        {"endless_btn", "text_1", true, 3, "Easy", 0, -1, 0, true, "tuto"},
        {"endless_btn", "delete_btn", false, T, "untouched", R, -1, 2, true, "title"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.titleButton) + " " + c.dialogButton + (c.firstRun ? " first run" : ""));
        // Entered anew for each row, because the previous choice may have taken the root away from
        // the title.
        auto title = enterTitle();
        ASSERT_TRUE(title);
        // Set after the title has been entered and before the dialog opens, so what is read at the
        // end comes from the dialog and the root's move.
        Global::G_GAME_INIT_FLAG = c.firstRun;
        markUntouched();
        auto dialog = open(*title, c.titleButton);
        ASSERT_TRUE(dialog);
        tap(*dialog, c.dialogButton);
        // The root moves on only when the dialog has gone, so its label can't be checked right
        // after the tap.
        untilClosed(*dialog);
        EXPECT_EQ(Global::G_MODE_STATE, c.mode);
        EXPECT_EQ(Global::G_DIFFICULTY_STRING, c.difficulty);
        EXPECT_EQ(Global::G_MAIN_STATE, c.mainState);
        EXPECT_EQ(Global::COMBO_NUM, c.comboNum);
        EXPECT_EQ(Global::G_CONTINUE_NUM, c.continues);
        EXPECT_EQ(Global::G_MENU_BACK_FLAG, c.menuBack);
        EXPECT_EQ(root->currentLabel(), c.label);
        // The first-play page is passed once.
        EXPECT_EQ(Global::G_GAME_INIT_FLAG, c.firstRun && std::string(c.label) != "tuto");
        // Without a choice the same title object stays and loses its dimming; with one, the root
        // lets go of it.
        if (std::string(c.label) == "title") {
            EXPECT_EQ(root->mc_Title, title);
            EXPECT_FALSE(dimmed(*title));
        } else {
            EXPECT_FALSE(root->mc_Title);
        }
    }
}

TEST_F(DialogFlowTest, ButtonsPlayTheirEffects) {
    struct Case {
        const char* titleButton;
        const char* dialogButton;
        std::vector<std::string> effects;  // se_0 Judge_1, se_1 Judge_2, se_2 Cansel
    };
    for (auto& c : {Case{"story_btn", "easy", {"se_0", "se_1"}}, Case{"story_btn", "delete_btn", {"se_0", "se_2"}},
                    Case{"treaning_btn", "combo_2", {"se_0", "se_1"}}, Case{"endless_btn", "text_1", {"se_0", "se_1"}},
                    Case{"endless_btn", "delete_btn", {"se_0", "se_2"}}}) {
        SCOPED_TRACE(std::string(c.titleButton) + " " + c.dialogButton);
        auto title = enterTitle();
        ASSERT_TRUE(title);
        // Drops whatever was recorded while the title came up, so the list starts with the tap on
        // the title button.
        device.clearRecords();
        auto dialog = open(*title, c.titleButton);
        tap(*dialog, c.dialogButton);
        // Read without waiting for the dialog to close: the first effect belongs to the title
        // button, the second to the dialog's, and both sound at the tap.
        EXPECT_EQ(played(), c.effects);
    }
}

TEST_F(DialogFlowTest, StoryClicksOutsideTheDifficultiesLeaveTheModeAlone) {
    auto title = enterTitle();
    ASSERT_TRUE(title);
    auto dialog = open(*title, "story_btn");
    // The score displays sit in the same dialog as the difficulty buttons, but a tap on them must
    // not count as a choice.
    for (auto* place : {"score_easy", "score_hard"}) tap(*dialog, place);
    EXPECT_EQ(Global::G_MODE_STATE, Global::G_TITLE_MODE);
    // Frame 6 is where an open dialog waits for a press, so it has not begun to close.
    EXPECT_EQ(dialog->currentFrame(), 6);
    tap(*dialog, "delete_btn");
    untilClosed(*dialog);
    EXPECT_EQ(Global::G_MODE_STATE, Global::G_TITLE_MODE);
}

// The second press comes while the closing animation runs. Among the training buttons the later
// choice wins, so combo_1 then combo_3 leaves 3. A press on delete_btn takes back a story choice
// but neither a training nor an endless one.
TEST_F(DialogFlowTest, APressWhileClosingActsAgainAndTheLastOneCounts) {
    struct Case {
        const char* titleButton;
        const char* first;
        const char* second;
        const char* label;
        int comboNum;
    };
    for (auto c : {Case{"story_btn", "easy", "delete_btn", "title", -1},  // the close button clears the choice
                   Case{"story_btn", "delete_btn", "hard", "story", -1},
                   Case{"treaning_btn", "combo_1", "delete_btn", "treaning", 1},  // the choice stands
                   Case{"treaning_btn", "combo_1", "combo_3", "treaning", 3},
                   Case{"endless_btn", "text_1", "delete_btn", "story", -1}}) {
        SCOPED_TRACE(std::string(c.titleButton) + " " + c.first + " then " + c.second);
        auto title = enterTitle();
        ASSERT_TRUE(title);
        // Reset for each case, since a training case leaves its own number behind and the others
        // expect -1.
        Global::COMBO_NUM = -1;
        auto dialog = open(*title, c.titleButton);
        tap(*dialog, c.first);
        ticks(2);
        // Closing starts at frame 7, so a higher frame shows that the animation is under way and
        // makes the return to 7 below meaningful.
        ASSERT_GT(dialog->currentFrame(), 7);
        // The dialog must still be on the title, or the second tap would test nothing.
        ASSERT_TRUE(dialog->parent());
        tap(*dialog, c.second);
        EXPECT_EQ(dialog->currentFrame(), 7);  // the closing animation starts again
        untilClosed(*dialog);
        EXPECT_EQ(root->currentLabel(), c.label);
        EXPECT_EQ(Global::COMBO_NUM, c.comboNum);
    }
}

TEST_F(DialogFlowTest, AChosenButtonIsDeafWhileTheDialogCloses) {
    auto title = enterTitle();
    ASSERT_TRUE(title);
    auto dialog = open(*title, "treaning_btn");
    tap(*dialog, "combo_2");
    ticks(2);
    // Had the second tap acted, the dialog would jump back to frame 7 as in the test above, so an
    // unchanged frame shows that it was ignored.
    int frame = dialog->currentFrame();
    tap(*dialog, "combo_2");
    EXPECT_EQ(dialog->currentFrame(), frame);
}

TEST_F(DialogFlowTest, ChoosingATrainingGameMarksItsTrophySlotAtOnce) {
    for (auto [button, slot] : {std::pair{"combo_1", 0}, std::pair{"combo_2", 1}, std::pair{"combo_3", 2}}) {
        SCOPED_TRACE(button);
        // Clears the marks of the previous button; otherwise its slot would still read 1 in the
        // next pass.
        TrophyParam::reset();
        auto title = enterTitle();
        ASSERT_TRUE(title);
        auto dialog = open(*title, "treaning_btn");
        tap(*dialog, button);
        // No tick runs between the tap and this check, so the mark must come from the press itself
        // and not from the closing of the dialog.
        EXPECT_TRUE(TrophyParam::T_UPDATE_DETAIL_TROPHY);
        // combo_2, for example, must leave the slots at 0, 1, 0.
        for (int other = 0; other < 3; ++other) {
            EXPECT_EQ(TrophyParam::T_ALL_TREANING_CHK_ARR[other], other == slot ? 1 : 0);
        }
    }
}

TEST_F(DialogFlowTest, DialogsShowTheStoredScores) {
    Global::G_EASY_HIGHSCORE = 1234;
    Global::G_NORMAL_HIGHSCORE = 0;
    // Eight digits for a display of seven places, so it shows all nines.
    Global::G_HARD_HIGHSCORE = 20000000;
    auto title = enterTitle();
    ASSERT_TRUE(title);
    auto story = open(*title, "story_btn");
    EXPECT_EQ(scoreShown(*story->child<Container>("score_easy")), "0001234");
    EXPECT_EQ(scoreShown(*story->child<Container>("score_normal")), "0000000");
    EXPECT_EQ(scoreShown(*story->child<Container>("score_hard")), "9999999");
    // The story dialog has to be gone before the endless button of the same title is tapped.
    tap(*story, "delete_btn");
    untilClosed(*story);

    Global::G_ENDLESS_HISCORE_RANK_2 = 987;
    Global::G_ENDLESS_STAGE_NUM_RANK_1 = 7;
    Global::G_ENDLESS_STAGE_NUM_RANK_3 = 9999;
    auto endless = open(*title, "endless_btn");
    EXPECT_EQ(scoreShown(*endless->child<Container>("stage_2_score")), "0000987");
    EXPECT_EQ(stageShown(*endless->child<Container>("stage_1_num")), "___7");
    // The stage count of rank 2 is not set in this test, so the 1 is what Global already held.
    EXPECT_EQ(stageShown(*endless->child<Container>("stage_2_num")), "___1");
    EXPECT_EQ(stageShown(*endless->child<Container>("stage_3_num")), "9999");
}

// The companion button and the ranking button start an exchange only while none of the client's
// dialogs is up. Without a server the client says so in a notice, whose OK ends the exchange and
// clears the flags; on iOS nothing starts and the flags stay set.
TEST_F(DialogFlowTest, CompanionAndRankingStartOnlyWithoutAnOpenServiceDialog) {
    struct Case {
        const char* what;
        bool ios, dialogOpen;
        // What is expected after the tap. The companion button is checked against all three, the
        // ranking button only against the last two.
        bool touchAfter, dialogOpenAfter, notice;
    };
    for (auto c : {Case{"android", false, false, true, true, true}, Case{"ios", true, false, true, true, false},
                   Case{"a service dialog is up", false, true, false, true, false}}) {
        SCOPED_TRACE(c.what);
        auto title = enterTitle();
        ASSERT_TRUE(title);
        Global::G_IOS_PUB_FLAG = c.ios;
        auto endNotice = [&] {
            auto notice = root->m_nNetWork->m_plAlertDialog;
            // Inside a lambda a failed ASSERT leaves only the lambda, and the test itself goes on.
            // The pointer is checked first because no notice may have been made yet.
            ASSERT_EQ(notice && notice->showing(), c.notice);
            if (!notice) return;
            tap(*notice->button(0));
            // The flags are checked one tick after OK is pressed, not at the press.
            ticks(1);
            EXPECT_FALSE(Global::G_DIALOG_OPEN);
            EXPECT_FALSE(Global::G_VRIM_BUTTON_TOUCH);
        };
        Global::G_DIALOG_OPEN = c.dialogOpen;
        Global::G_VRIM_BUTTON_TOUCH = false;
        tap(*title, "menu_btn");
        EXPECT_EQ(Global::G_VRIM_BUTTON_TOUCH, c.touchAfter);
        EXPECT_EQ(Global::G_DIALOG_OPEN, c.dialogOpenAfter);
        endNotice();

        // Set again because the companion exchange may have changed it: the notice clears it on
        // Android, while on iOS it stays set. The ranking button thus starts from the same state.
        Global::G_DIALOG_OPEN = c.dialogOpen;
        auto endless = open(*title, "endless_btn");
        tap(*endless, "text_2");
        EXPECT_EQ(Global::G_DIALOG_OPEN, c.dialogOpenAfter);
        endNotice();
        EXPECT_EQ(endless->currentFrame(), 6);  // the dialog stays open
        EXPECT_EQ(root->currentLabel(), "title");
        // Closes the endless dialog before the next case enters the title again.
        tap(*endless, "delete_btn");
        untilClosed(*endless);
    }
}

TEST_F(DialogFlowTest, ClosingTheOptionsWritesTheSettingsOnceAndTheViewerNothing) {
    auto title = enterTitle();
    ASSERT_TRUE(title);
    const std::string file = folder / SaveDataBynary::FILE_NAME;
    // Starting without a file means that one found later was written by this test's own steps.
    ASSERT_FALSE(std::filesystem::exists(file));
    tap(*title, "tuto_btn");
    // The dialog is taken off directly instead of through a button, so it is the removal that the
    // title reacts to.
    title->removeChild(*title->m_mcTutoreal);
    EXPECT_FALSE(dimmed(*title));
    EXPECT_FALSE(std::filesystem::exists(file));

    tap(*title, "option_btn");
    // Shows that the option dialog really opened; without this the undimmed title below would
    // prove little.
    ASSERT_TRUE(dimmed(*title));
    title->removeChild(*title->m_mcOption);
    EXPECT_FALSE(dimmed(*title));
    EXPECT_TRUE(std::filesystem::exists(file));
    // That dialog is heard no more.
    std::filesystem::remove(file);
    // The same object is added and removed once more. If the title still listened to it, the file
    // just deleted would be written again.
    title->addChild(title->m_mcOption);
    title->removeChild(*title->m_mcOption);
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace tesk::testing
