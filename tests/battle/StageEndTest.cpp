// Continues that resume at the boss or at the first row, and the way back to the title from each
// situation a battle can be in: the scene reaches its frame 4 once and nothing is recorded.
#include <gmock/gmock.h>

#include "BattleFixture.h"
#include "hud/mc_gameover_object.h"
#include "hud/mc_result_object.h"

namespace tesk::testing {
namespace {

using ::testing::ElementsAre;

// Ends battles and checks what is left for the next screen. Two tests follow a continue: the saved
// state in Global decides whether the new battle opens at the boss or replays the wave from a row.
// The third drives one root through six situations in turn, raises the menu's back flag in each
// and expects a single title label, untouched scores and no story scene. Values in Global outlive
// a battle, so the tests set the ones they depend on before entering the stage.
class StageEndTest : public BattleFixture {
protected:
};

TEST_F(StageEndTest, AContinueAtTheBossStartsFromTheCountdownWithTheSavedBossLife) {
    // Both values are read on the way into the stage, so they must be set before enterStage.
    Global::G_GAMEOVER_STATE = Global::G_BOSS_MODE;
    // A boss left with 40 of 120 life gives about 33.3 percent. The 40.0 matters: with whole
    // numbers 40 / 120 would be 0.
    Global::G_CONTINUE_BOSS_LIFE_PER = 40.0 / 120 * 100;
    enterStage({{0, 2, 20, 1, 100}}, 3);
    EXPECT_EQ(numbers().m_enemy_num, 0);
    EXPECT_EQ(Global::G_MAIN_STATE, Global::G_START_MODE);
    // Drops what was recorded while the stage was entered, so that the first record afterwards
    // belongs to the countdown's first frame.
    sound.clearRecords();
    ticks(1);
    ASSERT_FALSE(sound.records().empty());
    EXPECT_EQ(sound.records().front().sound, "bg_2") << "the boss's music";
    ASSERT_TRUE(untilState(Global::G_BOSS_MODE, 200)) << "the countdown leads to the boss";
    ticks(1);
    ASSERT_NE(boss(), nullptr);
    EXPECT_THAT(traced("battle"), ::testing::IsSupersetOf({"start", "boss"}));
    EXPECT_TRUE(traced("spawn").empty()) << "no wave";
}

TEST_F(StageEndTest, AFallByRowOnesEnemyResumesTheWaveFromRowZero) {
    // Row 0 is a harmless post worth 10 of the gauge, row 1 comes along with it and strikes the
    // fatal blow, and row 2 is too late to matter.
    enterStage({{0, 2, 20, 40, 10}, {2, 8, 1, 0, 10}, {0, 12, 20, 120, 80}});
    startWave();
    for (int i = 0; i < 300 && Global::G_GAMEOVER_STATE != Global::G_ENEMY_MODE; ++i) ticks(1);
    // The fall comes from row 1, yet the saved row is 0. The saved gauge gives row 0's 10 back to
    // the 90 that stood, so the replay starts at 100.
    EXPECT_EQ(Global::G_PATERN_NUM, 0);
    EXPECT_EQ(Global::G_NOW_ENEMY_NUM, 90 + 10) << "the gauge at the fall and row 0's share";
    // Waits up to 100 frames for the overlay and yields null if it never comes, which the ASSERT
    // below turns into a failure.
    auto over = [&] {
        for (int i = 0; i < 100 && !onHost<mc_gameover_object>(); ++i) ticks(1);
        return onHost<mc_gameover_object>();
    }();
    ASSERT_NE(over, nullptr);
    tap(*over->getChildByName("yes"));
    for (int i = 0; i < 30 && over->parent(); ++i) ticks(1);
    ASSERT_TRUE(untilBuilt());
    EXPECT_EQ(battle()->spawned(), 0) << "G_PATERN_NUM 0: the wave starts again at row 0";
    EXPECT_EQ(numbers().m_enemy_num, 100);
    startWave();
}

TEST_F(StageEndTest, LeavingForTheTitleFromEachSituationRecordsNothing) {
    // Each entry brings an entered battle into its situation. An ASSERT inside one of these
    // lambdas leaves just the lambda, so the leaving steps still run after it fails.
    struct Case {
        const char* situation;
        std::function<void()> reach;
    } cases[] = {
        {"the countdown", [this] { ticks(5); }},
        {"the wave", [this] { startWave(); }},
        {"a technique", [this] {
             startWave();
             ticks(2);
             battle()->hud()->SkillBrnChk(272);
             tap(*battle()->hud()->m_mSkilBar->button()->getChildByName("mc_btn"));
             // Ten frames stay below frame 35, so the battle is left while the technique still
             // freezes it.
             ticks(10);
             ASSERT_NE(battle()->technique(), nullptr);
         }},
        {"the whirlwind", [this] {
             startWave();
             ticks(2);
             for (int i = 0; i < 3; ++i) battle()->hud()->SkillBrnChk(272);
             tap(*battle()->hud()->m_mSkilBar->button()->getChildByName("mc_btn"));
             // Past frame 35, so here the technique is active while play runs, unlike the case
             // before.
             ticks(45);
         }},
        {"the result overlay", [this] {
             startWave();
             beatBoss();
             ASSERT_NE(onHost<mc_result_object>(), nullptr);
         }},
        {"the game-over overlay", [this] {
             startWave();
             for (int i = 0; i < 400 && !onHost<mc_gameover_object>(); ++i) ticks(1);
             ASSERT_NE(onHost<mc_gameover_object>(), nullptr);
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.situation);
        // Compared as std::string, because == on two char pointers compares addresses and not
        // text.
        bool result = std::string(c.situation) == "the result overlay";
        bool fall = std::string(c.situation) == "the game-over overlay";
        // Both start at 0, so a score written by any case, above all by the finished stage, shows
        // up below.
        Global::G_EASY_HIGHSCORE = 0;
        Global::G_EASY_SCORE = 0;
        // A lone skipped row clears the wave at once (then a boss of one cut); a walker with a fatal blow
        // brings the fall.
        if (result) writeBoss(3, {10, 0, 1, 1, 1, 1, 1, 1}, {{3, 0, 1}});
        if (result) enterStage({{1, 3, 0, 1, 100}}, 3);
        else if (fall) enterStage({{2, 8, 1, 1, 100}});
        else enterStage({{0, 2, 20, 1, 50}, {0, 12, 20, 120, 50}});
        c.reach();
        // Held here because root->mc_Story is null once the title is back, and the scene's frame
        // is still to be read.
        auto h = host();
        auto titlesBefore = labels().size();
        Global::G_MENU_BACK_FLAG = true;  // the pause menu's last button
        ticks(2);
        EXPECT_EQ(h->currentFrame(), mc_main_object::BACK_TO_TITLE);
        // Counting the labels catches a title entered twice, which looking at the last label alone
        // would miss.
        EXPECT_EQ(labels().size(), titlesBefore + 1);
        EXPECT_EQ(labels().back(), "title");
        EXPECT_FALSE(Global::G_MENU_BACK_FLAG);
        EXPECT_EQ(Global::G_EASY_HIGHSCORE, 0);
        EXPECT_EQ(Global::G_EASY_SCORE, 0);
        EXPECT_EQ(root->mc_Story, nullptr);
        EXPECT_FALSE(Global::G_PAUSE_FLAG);
        ticks(5);  // nothing of the ended battle acts on
        EXPECT_EQ(root->currentLabel(), RootScene::TITLE);
    }
}

}  // namespace
}  // namespace tesk::testing
