// The screen flow after start-up: game entry, the tutorial, the stage-end and continue
// bookkeeping, and the battle host and title coming and going.
#include <gmock/gmock.h>

#include "RootFixture.h"
#include "battle/mc_main_object.h"

namespace tesk::testing {
namespace {

using ::testing::ElementsAre;

// Battles are never fought here: each battle ends because endBattle moves the host clip to one of
// its end frames, and the root's labels, globals and host pointer are then checked.
class RootFlowTest : public RootFixture {
protected:
    void SetUp() override {
        RootFixture::SetUp();
        bootToTitle();
    }
    // The story button of the title (first run: through the tutorial page).
    void chooseStory() {
        // Stops on the tutorial page the first time and goes straight to the battle later, so a
        // test that wants a battle on its first start must tap start_btn afterwards.
        chooseOnTitle("story_btn", "easy");
    }
    // Reads the root's pointer afresh on each call. A loop or a continue puts another host there,
    // so a test that compares hosts has to keep the old one in a variable of its own.
    std::shared_ptr<MovieClip> host() const { return root->mc_Story; }
    // The battle host ends its battle on one of its end frames.
    void endBattle(int frame) {
        // A failed ASSERT in a helper returns from the helper alone: the null host is not used
        // here, but the calling test runs on.
        ASSERT_NE(host(), nullptr);
        host()->gotoAndStop(frame);
    }
    // n must not be larger than the number of labels, or the first iterator would lie past the
    // end. Callers take it from labels().size() before the action, or subtract from the present
    // size.
    std::vector<std::string> labelsSince(std::size_t n) const {
        // One local copy gives both iterators the same container.
        auto all = labels();
        return {all.begin() + static_cast<long>(n), all.end()};
    }
};

TEST_F(RootFlowTest, FirstStoryStartPassesTheTutorialWithTheTitleGone) {
    chooseStory();
    EXPECT_EQ(root->currentLabel(), RootScene::TUTO);
    EXPECT_EQ(root->mc_Title, nullptr);
    EXPECT_EQ(root->numChildren(), 1u) << "only the tutorial page's button is left";
    EXPECT_FALSE(Global::G_GAME_INIT_FLAG);
    EXPECT_EQ(Global::G_MODE_STATE, Global::G_STORY_MODE);
    EXPECT_EQ(Global::G_DIFFICULTY_STRING, "Easy");

    // Drops the title's sounds, so that front() below is the first sound caused by the tap.
    sound.clearRecords();
    tap(*root->getChildByName("start_btn"));
    EXPECT_EQ(root->currentLabel(), RootScene::STORY);
    ASSERT_FALSE(sound.records().empty());
    EXPECT_EQ(sound.records().front().sound, "se_1");
    ASSERT_NE(host(), nullptr);
    EXPECT_EQ(host()->parent(), root.get());
    EXPECT_TRUE(Global::G_GAME_PLAY_FLAG);

    // Back at the title, a second start skips the tutorial.
    endBattle(mc_main_object::BACK_TO_TITLE);
    EXPECT_EQ(root->currentLabel(), RootScene::TITLE);
    EXPECT_EQ(host(), nullptr);
    chooseStory();
    EXPECT_EQ(root->currentLabel(), RootScene::STORY);
}

TEST_F(RootFlowTest, LoopBuildsTheNextHostBeforeTheOldOneLeavesAndKeepsIt) {
    chooseStory();
    tap(*root->getChildByName("start_btn"));
    // Holding the old host keeps it alive after its removal: its parent can still be read, and the
    // new host cannot get the same address, which the EXPECT_NE below relies on.
    auto first = host();
    // Any value up to 5 leads from "loop" back to "story"; 6 would lead to "story_end".
    Global::G_STORY_EPISODES = 2;
    endBattle(mc_main_object::CLEARED);
    ASSERT_NE(host(), nullptr) << "the old host's removal cleared the new one";
    EXPECT_NE(host(), first);
    EXPECT_EQ(host()->parent(), root.get());
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(root->currentLabel(), RootScene::STORY);
    // The new host is alive: it still leaves for the title.
    endBattle(mc_main_object::BACK_TO_TITLE);
    EXPECT_EQ(root->currentLabel(), RootScene::TITLE);
    EXPECT_EQ(host(), nullptr);
}

// One stage cleared: the state the "loop" frame finds, and what it leaves.
struct LoopCase {
    // The episode count is the one that "loop" finds after the cleared stage, so 6 means that the
    // fifth and last stage of a lap is done.
    int mode, episodes;
    std::string difficulty;
    int score, high, stage;
    const char* next;
    std::string nextDifficulty;
    int nextStage;
    // Stands for three effects at once: one more save in the trace, bFlag set, and the high score
    // replaced by the score.
    bool saved;
};

class LoopTest : public RootFlowTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, StageEndBookkeeping) {
    const LoopCase& c = GetParam();
    chooseStory();
    tap(*root->getChildByName("start_btn"));
    // The globals are set only after the battle is entered, because the way through the title sets
    // the mode and the difficulty itself and would overwrite them.
    Global::G_MODE_STATE = c.mode;
    Global::G_STORY_EPISODES = c.episodes;
    Global::G_DIFFICULTY_STRING = c.difficulty;
    Global::G_NORMAL_SCORE = c.score;
    Global::G_NORMAL_HIGHSCORE = c.high;
    Global::G_ENDLESS_STAGE_NUM = c.stage;
    // The 3 here and the 7 below differ from the reset value 0, so a reset that did not happen
    // would show.
    Global::G_SKILL_LEVEL = 3;
    Global::G_PATERN_NUM = 7;
    // Counted just before the battle ends, which keeps the labels and saves of the start-up out of
    // the checks.
    std::size_t labelsBefore = labels().size(), savesBefore = traced("save").size();

    endBattle(mc_main_object::CLEARED);
    EXPECT_THAT(labelsSince(labelsBefore), ElementsAre("loop", c.next));
    EXPECT_EQ(Global::G_DIFFICULTY_STRING, c.nextDifficulty);
    EXPECT_EQ(Global::G_ENDLESS_STAGE_NUM, c.nextStage);
    EXPECT_EQ(traced("save").size() - savesBefore, c.saved ? 1u : 0u);
    EXPECT_EQ(root->bFlag, c.saved);
    // With 500 against 400 on Normal the high score becomes 500; with 400 against 400 nothing is
    // saved and it stays; 900 on Hard leaves 400 as well.
    EXPECT_EQ(Global::G_NORMAL_HIGHSCORE, c.saved ? c.score : c.high);
    EXPECT_EQ(Global::G_SKILL_LEVEL, 0);
    EXPECT_EQ(Global::G_GAMEOVER_STATE, -1);
    // Only an endless lap end is checked for the episode count going back to 1, ready for the next
    // lap.
    bool lapEnd = c.mode == Global::G_ENDLESS_MODE && c.episodes > 5;
    if (lapEnd) {
        EXPECT_EQ(Global::G_STORY_EPISODES, 1);
    }
    // The pattern number goes back to 0 in endless mode at every stage, but in story mode only
    // while stages remain. The story case with episode 6 therefore keeps its 7.
    bool resets = c.mode == Global::G_ENDLESS_MODE || c.episodes <= 5;
    EXPECT_EQ(Global::G_PATERN_NUM, resets ? 0 : 7);
}

constexpr int Story = Global::G_STORY_MODE, Endless = Global::G_ENDLESS_MODE;

// An endless lap end at stage 5 on Easy gives stage 6 on Normal, and Hard has no step above it.
// The stage number stops at 9999: 9998 becomes 9999, and 9999 stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoopTest,
    ::testing::Values(
        // Story: a better score is saved at every stage where the run is ahead; equal is not.
        LoopCase{Story, 2, "Normal", 500, 400, 4, "story", "Normal", 0, true},
        LoopCase{Story, 3, "Normal", 400, 400, 4, "story", "Normal", 0, false},
        LoopCase{Story, 6, "Normal", 900, 400, 4, "story_end", "Normal", 0, true},
        // Another difficulty's score does not count.
        LoopCase{Story, 3, "Hard", 900, 400, 4, "story", "Hard", 0, false},
        // Endless: the stage number runs on, the difficulty steps up once a lap, nothing is saved.
        LoopCase{Endless, 3, "Easy", 900, 400, 3, "story", "Easy", 4, false},
        LoopCase{Endless, 6, "Easy", 900, 400, 5, "story_end", "Normal", 6, false},
        LoopCase{Endless, 6, "Normal", 0, 0, 10, "story_end", "Hard", 11, false},
        LoopCase{Endless, 6, "Hard", 0, 0, 15, "story_end", "Hard", 16, false},
        LoopCase{Endless, 2, "Hard", 0, 0, 9999, "story", "Hard", 9999, false},
        LoopCase{Endless, 6, "Hard", 0, 0, 9998, "story_end", "Hard", 9999, false}));

TEST_F(RootFlowTest, ContinueHalvesTheCarriedScoreAndReplaysTheStage) {
    chooseStory();
    tap(*root->getChildByName("start_btn"));
    // Integer halving: 35 becomes 17, and 0 stays 0. The second pass starts from the host that the
    // first continue built, so it also shows that a continue can follow a continue.
    for (int carried : {35, 0}) {
        auto before = host();
        Global::G_MIN_SCORE = carried;
        Global::G_STORY_EPISODES = 3;
        Global::G_NOW_ENEMY_NUM = 42;
        // Read again in each pass, since each continue takes one off.
        int continues = Global::G_CONTINUE_NUM;
        endBattle(mc_main_object::CONTINUE);
        EXPECT_EQ(Global::G_MIN_SCORE, carried / 2);
        EXPECT_EQ(Global::G_CONTINUE_NUM, continues - 1);
        // The enemy number reached in the lost battle is handed on to the replay through
        // G_MAX_ENEMY.
        EXPECT_EQ(Global::G_MAX_ENEMY, 42);
        EXPECT_EQ(Global::G_STORY_EPISODES, 3);
        EXPECT_EQ(root->currentLabel(), RootScene::STORY);
        EXPECT_NE(host(), before);
    }
    EXPECT_EQ(Global::G_MIN_SCORE, 0);
    // Each pass adds exactly "continue" and "story", so two passes account for the last four
    // labels.
    EXPECT_THAT(labelsSince(labels().size() - 4), ElementsAre("continue", "story", "continue", "story"));
}

TEST_F(RootFlowTest, TheTitleResetsTheRunAndClosesThePauseState) {
    chooseStory();
    tap(*root->getChildByName("start_btn"));
    // Each value set here differs from what the title must leave behind, so none of the checks
    // below can pass without the reset.
    Global::G_PAUSE_FLAG = true;
    Global::G_MIN_SCORE = 77;
    Global::G_STORY_EPISODES = 4;
    Global::G_CONTINUE_NUM = 0;
    endBattle(mc_main_object::BACK_TO_TITLE);
    EXPECT_FALSE(Global::G_PAUSE_FLAG);
    EXPECT_FALSE(Global::G_MENU_OPEN_FLAG);
    EXPECT_EQ(Global::G_MIN_SCORE, 0);
    EXPECT_EQ(Global::G_STORY_EPISODES, 1);
    EXPECT_EQ(Global::G_CONTINUE_NUM, 2);
    // Back from the background there: no pause menu.
    rt->input().focus(false);
    rt->input().focus(true);
    EXPECT_FALSE(Global::G_MENU_OPEN_FLAG);
}

TEST_F(RootFlowTest, TrainingTakesTheTitleOffAndPlaysTheStageMusic) {
    sound.clearRecords();
    chooseOnTitle("treaning_btn", "combo_1");
    EXPECT_EQ(root->currentLabel(), RootScene::TREANING);
    EXPECT_EQ(Global::G_MODE_STATE, Global::G_TREANING_MODE);
    EXPECT_EQ(Global::COMBO_NUM, Global::G_RENGEKI_MODE);
    EXPECT_EQ(root->mc_Title, nullptr);
    EXPECT_TRUE(Global::G_GAME_PLAY_FLAG);
    ASSERT_FALSE(sound.records().empty());
    // The last record is checked, not the first, so sounds of the button press may come before the
    // stage music.
    EXPECT_EQ(sound.records().back().sound, "bg_1");
}

}  // namespace
}  // namespace tesk::testing
