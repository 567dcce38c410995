// Rengeki's clock, time-up and end sequence, pause, and the ways out of the game.
#include "RengekiFixture.h"
#include "battle/PooledEffect.h"
#include "combo/mc_combo_bonus.h"
#include "core/events/PauseEvents.h"

namespace tesk::testing {
namespace {

// The fixture adds a finder for one effect clip on the host and a pause switch to the shared game
// harness, and the tests then drive a game one tick at a time. Each starts a game with begin(),
// brings it by flicks or by waiting to a chosen moment (enemy phase, time up, end sequence),
// disturbs it there and counts frames until the game leaves the host. Frame counts follow 30
// frames a second, so 3 000 ms is 90 frames and 200 ms is 6. Pause, score and menu flags are
// globals shared with the game, so a test that pauses must also unpause before it expects
// progress.
class RengekiEnd : public Rengeki {
protected:
    // Searches the host's children, not the game's, and gives the first clip of that class or
    // null. Null is a normal answer: one test relies on it to show that the clip has gone.
    std::shared_ptr<PooledEffect> don() const {
        for (auto& c : host->children())
            if (auto clip = std::dynamic_pointer_cast<PooledEffect>(c); clip && clip->className() == "mc_effect_text") return clip;
        return nullptr;
    }
    void pause(bool on) { Global::G_PAUSE_FLAG = on; }
};

TEST_F(RengekiEnd, TheClockRunsThroughRowsAndStopsForTheEnemiesAndAPause) {
    begin();
    ticks(30);
    EXPECT_EQ(game->timeLeft(), 140);
    pause(true);
    ticks(30);
    EXPECT_EQ(game->timeLeft(), 140);
    pause(false);
    playRow(3);
    ASSERT_TRUE(tickUntil([&] { return game->enemyPhase(); }, 60));
    // Read only once the phase has begun, since the clock may still run between the last flick and
    // the enemies.
    int atPhase = game->timeLeft();
    ASSERT_TRUE(tickUntil([&] { return !game->enemyPhase(); }, 300));
    EXPECT_EQ(game->timeLeft(), atPhase) << "stopped while the enemies come";
    ASSERT_TRUE(waitForRow());
    ticks(30);
    // Also shows that the wait before the next row costs no time: its 6 frames would take 2 units
    // at 3 ticks a unit, and the result would be atPhase - 12.
    EXPECT_EQ(game->timeLeft(), atPhase - 10) << "running again from the next row";
}

TEST_F(RengekiEnd, TheRowInHandFinishesAfterTimeUpThenTheBonusAndTheDonCloseTheGame) {
    begin(1000);
    int scoreBeforeBonus = 0;
    while (!game->ending() && rt->frame() < 3000) {
        // Sampled before every step, so the last value kept is the score just before the step in
        // which the end began. The frame limit in the loop only prevents a hang; the assertion on
        // ending() reports that case.
        scoreBeforeBonus = game->ScoreGetter();
        if (game->arrowsLeft() > 0 && nextOffset() <= 70 && nextOffset() > -40) flick(angleOf(game->arrowType(game->nextArrow())));
        else ticks(1);
    }
    long long ended = rt->frame();
    ASSERT_TRUE(game->ending());
    EXPECT_EQ(game->timeLeft(), -1);
    EXPECT_EQ(game->arrowsLeft(), 0) << "the row in hand was played out";
    int kills = game->KillGetter();
    ASSERT_GE(kills, 10);
    // For example, 17 kills give 5000 and 20 give 10000. Counts below 10 have no branch here,
    // hence the assertion above.
    int bonus = kills <= 14 ? 3000 : kills <= 19 ? 5000 : 10000;
    EXPECT_EQ(game->ScoreGetter() - scoreBeforeBonus, bonus);
    EXPECT_EQ(Global::G_NOW_SOCRE, game->ScoreGetter());
    auto d = don();
    ASSERT_TRUE(d);
    // One index below the hero puts the clip directly behind him, with nothing in between.
    EXPECT_EQ(host->getChildIndex(*d) + 1, host->getChildIndex(*hero));
    EXPECT_FALSE(blackAlpha->visible);
    EXPECT_FALSE(game->cursor()->visible);
    EXPECT_FALSE(game->strip()->visible);
    ASSERT_TRUE(tickUntil([&] { return !onHost(*game); }, 200));
    EXPECT_EQ(rt->frame() - ended, 91) << "3 000 ms from the frame after the end sequence began";
    EXPECT_FALSE(don()) << "the don clip leaves with the game";
    // Comparing the whole list also proves that the end is reported exactly once.
    std::vector<std::string> want = {"rengeki " + std::to_string(kills) + " " + std::to_string(game->ScoreGetter())};
    EXPECT_EQ(traced("combo_end"), want);
}

TEST_F(RengekiEnd, NoKillsGiveNoBonusAndNoBanner) {
    // A starting score other than zero tells "no bonus added" apart from a score that was reset.
    begin(200);
    ASSERT_TRUE(tickUntil([&] { return game->ending(); }, 1500));
    EXPECT_EQ(game->KillGetter(), 0);
    EXPECT_EQ(game->ScoreGetter(), 200);
    ASSERT_TRUE(tickUntil([&] { return game->getChildByName("zan")->visible; }, 60)) << "the closing still plays";
    for (auto& c : game->children()) EXPECT_FALSE(std::dynamic_pointer_cast<mc_combo_bonus>(c));
    EXPECT_TRUE(tickUntil([&] { return !onHost(*game); }, 120));
}

TEST_F(RengekiEnd, TheEndWaitsForTheHeroToStand) {
    begin();
    ASSERT_TRUE(tickUntil([&] { return game->timeUp(); }, 1500));
    ASSERT_FALSE(game->ending());
    // Uses the gap between time up and the end sequence: the hero is put into an attack before the
    // game can find him standing.
    hero->gotoAndPlay("attack1");
    ticks(2);
    EXPECT_FALSE(game->ending());
    ASSERT_TRUE(tickUntil([&] { return hero->currentLabel() == "stand"; }, 60));
    ticks(1);
    EXPECT_TRUE(game->ending());
}

TEST_F(RengekiEnd, APauseInTheEndHoldsTheClosingDelayWhichStartsAfreshAfter) {
    begin();
    ASSERT_TRUE(tickUntil([&] { return game->ending(); }, 1500));
    ticks(30);
    pause(true);
    ticks(200);
    ASSERT_TRUE(onHost(*game));
    pause(false);
    // The first unpaused tick is the next frame, so counting starts there. The full 90 frames
    // follow although about 30 had passed before the pause; a delay that resumed would need only
    // about 60.
    long long resumed = rt->frame() + 1;
    ASSERT_TRUE(tickUntil([&] { return !onHost(*game); }, 200));
    EXPECT_EQ(rt->frame() - resumed, 90);
}

TEST_F(RengekiEnd, TheEndCanBeginDuringAPauseAndItsDelayStartsAfterIt) {
    begin();
    ASSERT_TRUE(tickUntil([&] { return game->timeUp(); }, 1500));
    pause(true);
    ASSERT_TRUE(tickUntil([&] { return game->ending(); }, 10));
    // Longer than the whole 90-frame delay, so the game would be gone by now if paused frames
    // counted.
    ticks(150);
    ASSERT_TRUE(onHost(*game));
    pause(false);
    long long resumed = rt->frame() + 1;
    ASSERT_TRUE(tickUntil([&] { return !onHost(*game); }, 200));
    EXPECT_EQ(rt->frame() - resumed, 90);
}

// Rows of one arrow, never flicked: each row ends when its arrow passes, and the next comes 500 ms
// later; the clock runs out in one of those waits.
TEST_F(RengekiEnd, APauseInTheWaitAfterARowWithoutHitsDoesNotCutTheGameShort) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "unpaused");
        setRengekiTable(1);
        begin();
        ASSERT_TRUE(tickUntil([&] { return game->timeLeft() <= 0 || game->ending(); }, 1500));
        ASSERT_EQ(game->arrowsLeft(), 0) << "the clock ran out in the wait after a row";
        ASSERT_FALSE(game->ending());
        if (paused) {
            pause(true);
            // 60 ticks are 2 seconds, four times the 500 ms wait, so a timer that ran on through
            // the pause would show itself here.
            ticks(60);
            EXPECT_FALSE(game->ending()) << "the pause does not declare time up";
            pause(false);
        }
        // Time is already up, yet the row that was scheduled still comes and must pass before the
        // end begins. The 15-frame wait fits twice into the limit of 30.
        ASSERT_TRUE(tickUntil([&] { return game->arrowsLeft() == 1; }, 30)) << "the scheduled row is played";
        ASSERT_TRUE(tickUntil([&] { return game->ending(); }, 200));
        // Takes the first game off the host so that the second pass does not run beside it.
        host->removeChild(*game);
    }
}

TEST_F(RengekiEnd, APauseInTheWaitAfterTheEnemiesNeitherRepeatsThePhaseNorTheLevelUp) {
    begin();
    playRow(3);
    ASSERT_TRUE(tickUntil([&] { return game->enemyPhase(); }, 60));
    ASSERT_TRUE(tickUntil([&] { return !game->enemyPhase(); }, 300));
    EXPECT_EQ(game->level(), 1);
    pause(true);
    bool again = false;
    for (int i = 0; i < 60; ++i) {
        ticks(1);
        // Checked on every tick, because a repeated phase could begin and finish within the loop
        // and be missed by a single look at the end.
        again = again || game->enemyPhase();
    }
    pause(false);
    EXPECT_FALSE(again);
    long long resumed = rt->frame() + 1;
    ASSERT_TRUE(waitForRow());
    EXPECT_EQ(rt->frame() - resumed, 6) << "the 200 ms wait starts afresh";
    EXPECT_EQ(game->level(), 1);
}

TEST_F(RengekiEnd, TheMenusWayBackToTheTitleEndsTheGameOutsideItsEnemyPhase) {
    begin();
    playRow(3);
    ASSERT_TRUE(tickUntil([&] { return game->enemyPhase(); }, 60));
    Global::G_MENU_BACK_FLAG = true;
    // The flag alone does not remove the game in mid-phase; it goes only when the phase is over.
    ticks(5);
    EXPECT_TRUE(onHost(*game)) << "the battle takes it off during its enemy phase";
    ASSERT_TRUE(tickUntil([&] { return !onHost(*game); }, 300));
    EXPECT_FALSE(game->enemyPhase());
    EXPECT_TRUE(Global::G_MENU_BACK_FLAG) << "left raised for the battle";
    int score = game->ScoreGetter();
    // Ticks on after the removal to show that nothing left over from the game still adds to the
    // score.
    ticks(120);
    EXPECT_EQ(game->ScoreGetter(), score);
    EXPECT_TRUE(traced("combo_end").size() == 1);
}

TEST_F(RengekiEnd, InTrainingTheScoreShowsAfterEachKillAndTheEndSendsTheSceneToStart) {
    auto score = useTraining();
    begin();
    playRow(3);
    ASSERT_TRUE(tickUntil([&] { return game->KillGetter() == 1; }, 200));
    EXPECT_EQ(digitsOf(*score), "0000100");
    playToTheEnd();
    ASSERT_GE(game->KillGetter(), 5) << "kills that earn a bonus";
    // The display holds kill points only, so it falls short of the game's score by the bonus. This
    // needs enough kills to earn one, hence the assertion before it.
    int shown = std::stoi(digitsOf(*score));
    EXPECT_LT(shown, game->ScoreGetter()) << "the bonus is not drawn";
    ASSERT_TRUE(tickUntil([&] { return !onHost(*game); }, 200));
    EXPECT_EQ(host->currentLabel(), "start");
    EXPECT_EQ(digitsOf(*score), "0000000");
}

TEST_F(RengekiEnd, LeavingTrainingForTheTitleRemovesTheGameAtOnce) {
    auto score = useTraining();
    begin();
    playRow(3);
    ASSERT_TRUE(tickUntil([&] { return game->KillGetter() == 1; }, 200));
    Global::G_MENU_BACK_FLAG = true;  // the pause menu raises it, then sends the event
    root->dispatchEvent(PauseEvents::BACK_TITLE, true);
    // No tick comes between the event and this check: the removal happens inside the dispatch
    // itself. Here the flag is also cleared, unlike in the battle case, where it stays raised.
    EXPECT_FALSE(onHost(*game));
    EXPECT_EQ(host->currentLabel(), "remove");
    EXPECT_FALSE(Global::G_MENU_BACK_FLAG);
    EXPECT_EQ(digitsOf(*score), "0000000");
}

}  // namespace
}  // namespace tesk::testing
