// Pause and resume in each state: what freezes stays still for 300 frames and goes on from where
// it stood; what waits for a tap is not restarted.
#include <gmock/gmock.h>

#include "BattleFixture.h"
#include "battle/TechniqueClip.h"
#include "core/events/PauseEvents.h"
#include "hud/mc_gameover_object.h"
#include "hud/mc_ready_fight.h"
#include "hud/mc_result_object.h"
#include "shell/menu/PauseProtocol.h"

namespace tesk::testing {
namespace {

// Brings a battle into one state at a time, pauses it, lets 300 frames pass and compares a reading
// taken around the pause with one taken after. A resume then has to move that reading on from the
// same value. The first two tests pause through the menu buttons, the others send the pause
// messages straight to the root. Both routes meet in Global::G_PAUSE_FLAG, which a running
// technique holds as well, so two tests check that a resume leaves the flag up until the technique
// lets go.
class PauseTest : public BattleFixture {
protected:
    static constexpr int Held = 300;
    // Through the HUD's menu button and the pause menu's resume button, as the player does.
    void pauseByMenu() {
        // A failed ASSERT returns from this helper alone, and the calling test runs on, so later
        // failures may only be echoes of this one.
        tap(*battle()->hud()->menuButton());
        ASSERT_TRUE(Global::G_PAUSE_FLAG);
    }
    void resumeByMenu() { tap(*root->m_mMenu->getChildByName("Btn_1")); }
};

TEST_F(PauseTest, TheCountdownsBannerStopsAndTheWaveWaits) {
    enterStage({{0, 2, 20, 1, 100}});
    ticks(20);
    auto banner = onHost<mc_ready_fight>();
    ASSERT_NE(banner, nullptr);
    pauseByMenu();
    int frame = banner->currentFrame();
    ticks(Held);
    EXPECT_EQ(banner->currentFrame(), frame);
    EXPECT_EQ(Global::G_MAIN_STATE, Global::G_START_MODE);
    resumeByMenu();
    // One frame after the resume has to give exactly frame + 1: a banner that restarted or had run
    // on behind the menu would show another number.
    ticks(1);
    EXPECT_EQ(banner->currentFrame(), frame + 1);
    startWave();
}

TEST_F(PauseTest, TheWaveFreezesItsMembersAndItsSpawner) {
    enterStage({{1, 8, 10, 1, 50}, {0, 2, 20, 40, 50}});
    startWave();
    ticks(10);
    auto walker = member(0);
    Point at{walker->x, walker->y};
    pauseByMenu();
    ticks(Held);
    EXPECT_EQ((Point{walker->x, walker->y}), at);
    // Row 1 has a delay of 40, so a spawner still running through the 300 held frames would have
    // brought it by now.
    EXPECT_EQ(battle()->spawned(), 1);
    // The counter has to reach at least 300, so one stop at the moment of the pause would not be
    // enough.
    EXPECT_GE(walker->stops, Held);
    resumeByMenu();
    ticks(1);
    EXPECT_NE((Point{walker->x, walker->y}), at);
    // Ten frames ran before the pause and 41 run after it, which together cover row 1's delay of
    // 40.
    ticks(40);
    EXPECT_EQ(battle()->spawned(), 2) << "the delay went on from where it stood";
}

TEST_F(PauseTest, ATechniqueStopsAndHoldsTheBattleFrozenToItsEnd) {
    enterStage({{0, 2, 20, 1, 100}});
    startWave();
    ticks(2);  // the wave allows techniques from its first frame
    battle()->hud()->SkillBrnChk(272);
    tap(*battle()->hud()->m_mSkilBar->button()->getChildByName("mc_btn"));
    auto clip = battle()->technique();
    ASSERT_NE(clip, nullptr);
    ticks(10);
    pause_protocol::send(*root, PauseEvents::PAUSE);
    int frame = clip->currentFrame();
    ticks(Held);
    EXPECT_EQ(clip->currentFrame(), frame);
    pause_protocol::send(*root, PauseEvents::RESUME);
    // The pause menu and the technique share one flag. The resume must restart the clip yet leave
    // the flag set, and the clip's end then clears it.
    EXPECT_TRUE(Global::G_PAUSE_FLAG) << "the technique keeps the battle frozen";
    ticks(1);
    EXPECT_EQ(clip->currentFrame(), frame + 1);
    for (int i = 0; i < 100 && battle()->technique(); ++i) ticks(1);
    EXPECT_EQ(battle()->technique(), nullptr);
    EXPECT_FALSE(Global::G_PAUSE_FLAG);
}

TEST_F(PauseTest, AResumeDoesNotReleaseTheWhirlwindEarly) {
    enterStage({{0, 2, 20, 1, 100}});
    startWave();
    ticks(2);
    // Three fills reach level 3, whose technique is the whirlwind.
    for (int i = 0; i < 3; ++i) battle()->hud()->SkillBrnChk(272);
    tap(*battle()->hud()->m_mSkilBar->button()->getChildByName("mc_btn"));
    ticks(5);
    pause_protocol::send(*root, PauseEvents::PAUSE);
    pause_protocol::send(*root, PauseEvents::RESUME);
    EXPECT_TRUE(Global::G_PAUSE_FLAG) << "frozen until its frame 35";
    // With the 5 frames before the pause this makes about 45, past the release at frame 35.
    ticks(40);
    EXPECT_FALSE(Global::G_PAUSE_FLAG);
}

TEST_F(PauseTest, TheResultsCountFreezes) {
    // A wave of one skipped row, and a boss of one cut.
    writeBoss(3, {10, 0, 1, 1, 1, 1, 1, 1}, {{3, 0, 1}});
    enterStage({{1, 3, 0, 1, 100}}, 3);
    startWave();
    beatBoss();
    auto result = onHost<mc_result_object>();
    ASSERT_NE(result, nullptr);
    tap(320, 480);  // skips the intro to the count
    // The count has to be under way but not finished, or the last check, that the score still
    // grows, could not hold.
    ticks(3);
    ASSERT_TRUE(result->counting());
    pause_protocol::send(*root, PauseEvents::PAUSE);
    int score = result->shownScore();
    ticks(Held);
    EXPECT_EQ(result->shownScore(), score);
    pause_protocol::send(*root, PauseEvents::RESUME);
    ticks(2);
    EXPECT_GT(result->shownScore(), score);
}

TEST_F(PauseTest, TheGameOverOverlayWaitsForTheResume) {
    enterStage({{2, 8, 1, 1, 100}});
    startWave();
    for (int i = 0; i < 200 && traced("hurt").empty(); ++i) ticks(1);
    ASSERT_EQ(Global::G_MAIN_STATE, Global::G_RESULT_MODE);
    pause_protocol::send(*root, PauseEvents::PAUSE);
    ticks(Held);
    EXPECT_EQ(hero()->currentLabel(), "lose");
    // Checked before the resume, because an overlay that came up during the pause would also
    // satisfy the final check.
    EXPECT_EQ(onHost<mc_gameover_object>(), nullptr);
    pause_protocol::send(*root, PauseEvents::RESUME);
    ticks(2);
    EXPECT_NE(onHost<mc_gameover_object>(), nullptr);
}

}  // namespace
}  // namespace tesk::testing
