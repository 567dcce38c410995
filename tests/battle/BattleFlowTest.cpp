// A stage from the root's "story" frame to its end: the bootstrap, the countdown, the spawner's
// timing, the wave's end, the stage clear through the result overlay, the fall with and without a
// continue, and the way back to the title from the pause menu.
#include <gmock/gmock.h>

#include <algorithm>

#include "BattleFixture.h"
#include "core/events/PauseEvents.h"
#include "core/tables/ScoreParam.h"
#include "hud/mc_gameover_object.h"
#include "hud/mc_ready_fight.h"
#include "hud/mc_result_object.h"
#include "platform/services/DialogLayer.h"
#include "shell/menu/PauseProtocol.h"

namespace tesk::testing {
namespace {

using ::testing::ElementsAre;

// Plays stages in a booted game by writing pattern rows, ticking frames and tapping, then reads
// the trace, the globals and the host's children to see what happened. The usual path is
// enterStage, startWave, some ticks or cuts, and then a boss, a result or a game-over overlay. A
// row is {kind, entry, speed, frame, share}, and the members cut here stand at x = 40 times their
// entry, so entry 12 is cut at 480. An object that a step may replace, such as the host, is held
// before that step, because host() afterwards gives the new one.
class BattleFlowTest : public BattleFixture {
protected:
    // Spawn times are checked as a distance from this frame, so they do not depend on how long the
    // countdown took.
    long long frameOfState(const char* state) const { return frameOf("battle", state); }
    // A cut down through the point, armed from 80 px below it.
    void cutAt(Point p) { swipe({{p.x, p.y + 80}, {p.x, p.y + 10}, {p.x, p.y}}); }

    // Taps through the result overlay: the intro skipped, the count ended, the next button.
    void closeResult() {
        // Held for the whole loop: once the overlay is taken off, onHost would no longer find it
        // and its parent could not be checked.
        auto result = onHost<mc_result_object>();
        ASSERT_NE(result, nullptr);
        for (int i = 0; i < 200 && result->parent(); ++i) {
            // The button counts only when it is visible and the score count has ended; until then
            // a tap on the middle of the stage moves the overlay on. The loop gives up after 200
            // frames and the check below it then fails.
            if (auto next = result->getChildByName("next_btn"); next && next->visible && !result->counting()) tap(*next);
            else tap(320, 480);
            ticks(1);
        }
        ASSERT_EQ(result->parent(), nullptr);
    }
    // Gives null when no overlay shows within the limit, so callers assert the result before they
    // use it.
    std::shared_ptr<mc_gameover_object> untilGameOver(int limit = 400) {
        for (int i = 0; i < limit && !onHost<mc_gameover_object>(); ++i) ticks(1);
        return onHost<mc_gameover_object>();
    }
};

TEST_F(BattleFlowTest, AFreshStageCountsDownIntoTheWave) {
    Global::G_MIN_SCORE = 1234;
    enterStage({{0, 10, 10, 30, 100}});
    EXPECT_EQ(numbers().m_enemy_num, 100);
    EXPECT_EQ(numbers().m_life_num, 272);
    EXPECT_EQ(numbers().m_score_num, 1234);
    EXPECT_EQ(Global::G_MAIN_STATE, Global::G_START_MODE);
    EXPECT_TRUE(host()->getChildByName("black_out")->visible) << "the cover stays until the countdown starts";
    EXPECT_THAT(traced("stage"), ElementsAre("1 Easy story"));

    // Emptied just before the countdown's first frame, so that the front record below is the first
    // sound of the countdown and not one from the title or the build.
    sound.clearRecords();
    ticks(1);
    auto banner = onHost<mc_ready_fight>();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(host()->getChildByName("black_out")->visible);
    EXPECT_EQ(host()->getChildIndex(*banner), host()->getChildIndex(*hero()) + 1) << "just above the hero";
    EXPECT_EQ(hero()->currentLabel(), "start");
    ASSERT_FALSE(sound.records().empty());
    EXPECT_EQ(sound.records().front().sound, "bg_1") << "the wave's music";

    startWave();
    EXPECT_EQ(onHost<mc_ready_fight>(), nullptr) << "the banner is taken off";
    EXPECT_EQ(hero()->currentLabel(), "stand");
    // Reaches past frame 31, where the row with a delay of 30 spawns.
    ticks(40);
    // The state turns on the frame after the banner's last; the spawner counts from the next.
    EXPECT_EQ(frameOf("spawn", "0 t_post") - frameOfState("enemy"), 31);
    // Entry 10 times 40.
    EXPECT_EQ(member(0)->x, 400);
}

// Two separate gates hold the countdown back: the app's active flag and the game's pause. Each is
// held for 20 frames, while a single frame is enough to start the countdown once both are open.
TEST_F(BattleFlowTest, TheCountdownWaitsWhileTheAppIsAwayOrTheGameIsPaused) {
    enterStage({{0, 10, 10, 30, 100}});
    Global::G_ACTIVE_MODE = false;
    ticks(20);
    EXPECT_EQ(onHost<mc_ready_fight>(), nullptr);
    Global::G_ACTIVE_MODE = true;
    // Sent with no tick after the flag is restored, so the countdown gets no open frame between
    // the two gates.
    pause_protocol::send(*root, PauseEvents::PAUSE);
    ticks(20);
    EXPECT_EQ(onHost<mc_ready_fight>(), nullptr) << "the countdown does not start while paused";
    pause_protocol::send(*root, PauseEvents::RESUME);
    ticks(1);
    EXPECT_NE(onHost<mc_ready_fight>(), nullptr);
}

// A row's delay runs from the spawn of the row before it. With delays 30, 0, 0 and 45 the first
// three rows share one frame and the fourth follows 45 spawner frames later.
TEST_F(BattleFlowTest, RowsSpawnOnTheirDelaysInSpawnerFrames) {
    enterStage({{0, 1, 10, 30, 25}, {0, 2, 10, 0, 25}, {0, 3, 10, 0, 25}, {0, 7, 10, 45, 25}});
    startWave();
    long long began = frameOfState("enemy");
    ticks(40);  // the first three rows spawn; nine spawner frames count toward the fourth
    for (const char* row : {"0 t_post", "1 t_post", "2 t_post"}) EXPECT_EQ(frameOf("spawn", row), began + 31) << row;
    EXPECT_EQ(member(1)->parent(), host().get());
    // A pause in between counts no spawner frames.
    pause_protocol::send(*root, PauseEvents::PAUSE);
    // Nine of the fourth row's 45 frames have passed, so 36 remain after the pause. The 50 paused
    // frames shift the spawn by 50, to 126 frames after the wave began, and the 60 ticks below
    // reach beyond that.
    ticks(50);
    pause_protocol::send(*root, PauseEvents::RESUME);
    ticks(60);
    EXPECT_EQ(frameOf("spawn", "3 t_post"), began + 31 + 45 + 50);
    EXPECT_EQ(battle()->spawned(), 4);
}

// The last row decides the end of the wave, whatever the earlier rows do. Two posts stay uncut
// here, so the wave cannot be ending because the field is empty.
TEST_F(BattleFlowTest, TheWaveEndsWhenTheLastRowsMemberHasLeftPlayAndTakesTheOthersOff) {
    enterStage({{0, 2, 10, 1, 30}, {0, 12, 10, 0, 30}, {0, 8, 30, 0, 40}}, 3);
    startWave();
    ticks(3);
    ASSERT_EQ(battle()->spawned(), 3);
    // Both are held now because the end of the wave takes members off, and the checks below still
    // need them.
    auto first = member(0), last = member(2);
    cutAt({320, 300});
    EXPECT_TRUE(last->exiting);
    EXPECT_EQ(Global::G_MAIN_STATE, Global::G_ENEMY_MODE) << "its fly-off keeps the wave open";
    ticks(TestMember::ExitFrames + 3);
    // The cut took only the last row's share, 100 - 40 = 60; the end of the wave brings the rest
    // of the gauge to 0.
    EXPECT_EQ(numbers().m_enemy_num, 0);
    EXPECT_EQ(Global::G_MAIN_STATE, Global::G_BOSS_MODE) << "the boss part has begun";
    EXPECT_EQ(first->parent(), nullptr) << "earlier members are taken off";
    EXPECT_NE(boss(), nullptr);
}

// Covers a skipped last row twice: alone in stage 3, and in stage 4 behind a post that is still in
// play. The boss of stage 3 has to be beaten to get from one to the other.
TEST_F(BattleFlowTest, AWaveWhoseLastRowIsSkippedEndsWithoutWaitingForIt) {
    writeBoss(3, {10, 0, 1, 1, 1, 1, 1, 1}, {{3, 0, 1}});
    enterStage({{1, 3, 0, 5, 100}}, 3);
    startWave();
    // The delay of 5 runs out on the sixth frame; the remaining three leave room for the wave to
    // end and the boss to appear.
    ticks(9);
    EXPECT_NE(boss(), nullptr) << "the only row, an arrow that never flies, is skipped";

    // The next stage reads its pattern when its host starts.
    writePattern({{0, 10, 10, 5, 50}, {1, 3, 0, 5, 50}}, 4);
    beatBoss();
    closeResult();
    ASSERT_TRUE(untilBuilt());
    startWave();
    // Two delays of 5 put the skipped row at about frame 11, and the rest is margin for the boss.
    ticks(16);
    EXPECT_NE(boss(), nullptr) << "its member still in play is taken off";
    // The battle no longer holds a test member in row 0.
    EXPECT_EQ(member(0), nullptr);
}

TEST_F(BattleFlowTest, AStageWhoseDataFileCannotBeReadGoesBackToTheTitleNamingIt) {
    // The globals are set by hand from here on because enterStage would write the pattern file
    // again and would also expect a battle to be built.
    std::filesystem::remove(package / datafiles::enemyPattern(3, "Hard"));
    Global::G_MODE_STATE = Global::G_STORY_MODE;
    Global::G_DIFFICULTY_STRING = "Hard";
    Global::G_STORY_EPISODES = 3;
    root->gotoAndStop(RootScene::STORY);
    ASSERT_TRUE(runUntil(RootScene::TITLE, 30));
    EXPECT_EQ(root->mc_Story, nullptr);
    EXPECT_THAT(traced("dialog"), ElementsAre("データを読めません"));
    // The alert hangs on the dialog layer, not on the root scene, which has already gone back to
    // the title.
    auto alert = DialogLayer::of(*rt)->child<Container>("alert");
    ASSERT_NE(alert, nullptr);
    EXPECT_THAT(alert->child<TextNode>("message")->text, ::testing::HasSubstr("enemy_data/Stage3_Hard_Enemy_Pattern.bin"));
    EXPECT_TRUE(traced("stage").empty()) << "no battle was built";
}

// Follows the score through the clear: 500 at the start, the boss-defeat score on top, then the
// result bonus of 5000 + 100. The total must reach both the score carried to the next stage and
// the saved Easy score.
TEST_F(BattleFlowTest, AClearedStageLeavesThroughTheResultToTheNextStage) {
    Global::G_MIN_SCORE = 500;
    writeBoss(3, {10, 0, 1, 1, 1, 1, 1, 1}, {{3, 0, 1}});  // beaten by one cut that scores nothing
    enterStage({{1, 3, 0, 0, 100}}, 3);
    startWave();
    beatBoss();
    auto result = onHost<mc_result_object>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->y, 100);
    // Easy, no damage, a best combo of 1: (1000 x 5 + 1 x 100) x 1; the boss-defeat score of stage 3
    // comes first.
    int defeat = ScoreParam::SCORE_BOSS_DEFEAT.at(3 + 4, 0);
    EXPECT_THAT(traced("result"), ElementsAre(std::to_string(500 + defeat) + " 5100"));
    EXPECT_EQ(Global::G_MIN_SCORE, 500 + defeat + 5100);
    // Kept to tell the cleared host from the new one; the root's label is "story" before and
    // after, so it cannot show the change by itself.
    auto first = host();
    closeResult();
    EXPECT_EQ(Global::G_STORY_EPISODES, 4);
    EXPECT_EQ(Global::G_EASY_SCORE, 500 + defeat + 5100);
    EXPECT_NE(host(), first);
    EXPECT_EQ(first->currentFrame(), mc_main_object::CLEARED);
    EXPECT_THAT(labels(), ::testing::IsSupersetOf({"loop"}));
    EXPECT_EQ(root->currentLabel(), RootScene::STORY);
    ASSERT_TRUE(untilBuilt());
    EXPECT_THAT(traced("stage"), ElementsAre("3 Easy story", "4 Easy story"));
}

// Checks the state saved at the fall and then what the continue makes of it. The shares add up to
// 5 x 10 + 50 = 100, and the last row's delay of 120 keeps the wave from ending before the fatal
// blow.
TEST_F(BattleFlowTest, AFallInTheWaveSavesWhereTheContinueResumes) {
    // Shares of 10; rows 0 to 3 are cut down, the walker of row 4 deals the fatal blow.
    enterStage({{0, 2, 20, 1, 10}, {0, 3, 20, 0, 10}, {0, 12, 20, 0, 10}, {0, 13, 20, 0, 10}, {2, 8, 1, 0, 10},
                {0, 2, 40, 120, 50}});
    startWave();
    ticks(3);
    // Entries 2, 3, 12 and 13 in turn. Four shares of 10 bring the gauge from 100 to 60.
    for (double x : {80, 120, 480, 520}) {
        cutAt({x, 200});
        ticks(2);
    }
    EXPECT_EQ(numbers().m_enemy_num, 60);
    auto overlay = untilGameOver();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(Global::G_GAMEOVER_STATE, Global::G_ENEMY_MODE);
    EXPECT_EQ(Global::G_PATERN_NUM, 3);
    EXPECT_EQ(Global::G_NOW_ENEMY_NUM, 60) << "the gauge at the fall, 50, and row 3's share";
    EXPECT_EQ(traced("gameover").size(), 1u);

    // The continue builds a new host, so the fallen one is held to check the frame it ended on.
    auto fallen = host();
    tap(*overlay->getChildByName("yes"));
    for (int i = 0; i < 30 && overlay->parent(); ++i) ticks(1);
    ASSERT_EQ(overlay->parent(), nullptr);
    EXPECT_NE(host(), fallen) << "a new host for the same stage";
    EXPECT_EQ(fallen->currentFrame(), mc_main_object::CONTINUE);
    ASSERT_TRUE(untilBuilt());
    EXPECT_THAT(traced("continue"), ElementsAre("yes"));
    // A count of 0 makes the overlay end the run instead, as the next test shows.
    EXPECT_EQ(Global::G_CONTINUE_NUM, 1);
    EXPECT_EQ(numbers().m_enemy_num, 60);
    // Rows 0 to 2 count as spawned, so row 3 is the next one to come.
    EXPECT_EQ(battle()->spawned(), 3) << "100 - (10 + 10 + 10 + 10) <= 60 first at row 3";
    EXPECT_EQ(Global::G_MAIN_STATE, Global::G_START_MODE);
    startWave();
}

TEST_F(BattleFlowTest, WithoutAContinueTheRunEndsAtTheTitleWithItsHighScore) {
    Global::G_CONTINUE_NUM = 0;
    Global::G_MIN_SCORE = 700;
    Global::G_EASY_HIGHSCORE = 600;
    enterStage({{0, 2, 20, 1, 50}, {2, 8, 1, 0, 50}});
    startWave();
    ticks(3);
    cutAt({80, 200});
    // Read after the cut and before the fall. It starts from 700, already above the high score of
    // 600, so the end of the run has a new record to store.
    int score = numbers().m_score_num;
    EXPECT_GT(score, 700);
    auto overlay = untilGameOver();
    ASSERT_NE(overlay, nullptr);
    // Counts one file name in the save trace, since saves of other files would blur a plain count.
    auto scoreSaves = [this] {
        auto all = traced("save");
        return std::count(all.begin(), all.end(), "SaveScore.bin");
    };
    // Taken with the overlay already up, so the one extra save belongs to the end of the run and
    // not to the wave.
    auto saves = scoreSaves();
    for (int i = 0; i < 80 && overlay->parent(); ++i) {
        tap(320, 480);
        ticks(1);
    }
    ASSERT_EQ(overlay->parent(), nullptr);
    EXPECT_THAT(traced("continue"), ElementsAre("no"));
    EXPECT_EQ(root->currentLabel(), RootScene::TITLE);
    EXPECT_EQ(Global::G_EASY_HIGHSCORE, score);
    EXPECT_EQ(scoreSaves(), saves + 1);
}

// The high score starts at 0 and the cut earns points, so any recording on the way out would show.
// The second row's delay of 100 keeps the wave open while the menu is used.
TEST_F(BattleFlowTest, ThePauseMenuLeadsBackToTheTitleMidWaveRecordingNothing) {
    Global::G_EASY_HIGHSCORE = 0;
    enterStage({{0, 2, 20, 1, 50}, {0, 12, 20, 100, 50}});
    startWave();
    ticks(3);
    cutAt({80, 200});
    auto menuButton = battle()->hud()->menuButton();
    ASSERT_NE(menuButton, nullptr);
    tap(*menuButton);
    EXPECT_TRUE(Global::G_PAUSE_FLAG);
    ASSERT_NE(root->m_mMenu->parent(), nullptr);
    tap(*root->m_mMenu->getChildByName("Btn_4"));
    // Leaving takes effect over the next frames, not inside the tap.
    ticks(2);
    EXPECT_EQ(root->currentLabel(), RootScene::TITLE);
    EXPECT_FALSE(Global::G_MENU_BACK_FLAG);
    EXPECT_EQ(Global::G_MAIN_STATE, GameMain::TornDown);
    EXPECT_EQ(traced("battle").back(), "teardown");
    EXPECT_EQ(Global::G_EASY_HIGHSCORE, 0);
    EXPECT_EQ(root->mc_Story, nullptr);
}

}  // namespace
}  // namespace tesk::testing
