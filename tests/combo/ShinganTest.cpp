// The shingan game: taps judged by the point's reach, misses and won rounds, the levels, pause and
// resume, time-up and the game's end.
#include <gtest/gtest.h>

#include "ShinganFixture.h"
#include "core/events/PauseEvents.h"

namespace tesk::testing {
namespace {

// An empty subclass: TEST_F takes the suite's name from the fixture class, so the tests run as
// ShinganTest while the helpers stay in Shingan.
class ShinganTest : public Shingan {};

TEST_F(ShinganTest, TheRingCentresOnTheHeroAndTheSlotsLieOnIt) {
    begin();
    EXPECT_EQ(game->centre(), (Point{320, 490}));
    EXPECT_NEAR(game->radius(), 200, 1e-9) << "half the ring's size less its inset";
    for (int s = 0; s < S::Slots; ++s) {
        Point p = game->slotPoint(s);
        EXPECT_NEAR(std::hypot(p.x - 320, p.y - 490), 200, 1e-9);
    }
    EXPECT_GT(game->slotPoint(0).x, 320);
    // y grows downward, so a slot above the centre has a y smaller than 490.
    EXPECT_LT(game->slotPoint(0).y, 490) << "slot 0 is upper right";
    EXPECT_LT(game->slotPoint(5).x, 320);
    EXPECT_GT(game->slotPoint(5).y, 490) << "slot 5 is lower left";
}

// Nine games, three targets by three moments. Before and After press just outside HIT_LENGTH on
// either side of the target, so the reach is bounded on both sides.
TEST_F(ShinganTest, ATapIsJudgedByThePointsReachOnTheFrameOfThePress) {
    enum Moment { Before, Inside, After };
    struct Case {
        int target;
        Moment moment;
    } cases[] = {{0, Before}, {0, Inside}, {0, After}, {1, Before}, {1, Inside},
                 {1, After},  {2, Before}, {2, Inside}, {2, After}};
    for (const auto& c : cases) {
        begin({3});
        ASSERT_TRUE(waitPoint());
        std::function<bool()> when;
        if (c.moment == Inside)
            when = [&] { return reachOf(c.target) <= S::HIT_LENGTH && onlyInReach(c.target); };
        else
            when = [&] {
                // The band of 25 is wider than one frame's travel, so the point cannot step over
                // it: an advance of 6 degrees on a radius of 200 moves it about 21 (200 * 6 * pi /
                // 180). approaching() tells the near side of the target from the far side.
                double d = reachOf(c.target);
                return d > S::HIT_LENGTH && d <= S::HIT_LENGTH + 25 && approaching(c.target) == (c.moment == Before);
            };
        ASSERT_TRUE(waitFor(when, 200)) << "target " << c.target << ", moment " << c.moment;
        // No target has the index -1, so this asks whether every target in use is out of reach. It
        // is read before the tap, which moves the point on and may cut a target.
        bool noneInReach = onlyInReach(-1);
        device.clearRecords();
        tap();
        if (c.moment == Inside) {
            EXPECT_FALSE(game->targetInUse(c.target)) << "target " << c.target;
            EXPECT_EQ(game->liveTargets(), 2);
            EXPECT_EQ(game->hitList(), (std::vector<int>{game->targetSlot(c.target)}));
            EXPECT_EQ(timesPlayed(SoundParam::SOUND_SE_NUM_RENDA_SCCESS), 1);
        } else {
            // A press outside this target may still cut a neighbour; the round then goes on, and
            // only this target's survival is checked.
            EXPECT_TRUE(game->targetInUse(c.target)) << "target " << c.target << ", moment " << c.moment;
            // With no other target in reach either, the round is lost.
            if (noneInReach) {
                EXPECT_FALSE(game->pointRunning()) << "target " << c.target << ", moment " << c.moment;
                EXPECT_EQ(timesPlayed(SoundParam::SOUND_SE_NUM_DAMAGE_1), 1);
            }
        }
        host->removeChild(*game);
    }
}

TEST_F(ShinganTest, WithTwoTargetsInReachThePressCutsTheLowerIndexOnly) {
    begin({6});
    ASSERT_TRUE(waitPoint());
    int lower = -1, upper = -1;
    // a takes the lower index, so the first pair found holds the lowest index in reach, the one
    // the press must cut.
    ASSERT_TRUE(waitFor([&] {
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b)
                if (reachOf(a) <= S::HIT_LENGTH && reachOf(b) <= S::HIT_LENGTH) {
                    lower = a;
                    upper = b;
                    return true;
                }
        return false;
    }));
    tap();
    EXPECT_FALSE(game->targetInUse(lower));
    EXPECT_TRUE(game->targetInUse(upper)) << "the other needs a press of its own";
}

TEST_F(ShinganTest, AHeldFingerIsJudgedOnce) {
    begin({3});
    ASSERT_TRUE(waitPoint());
    ASSERT_TRUE(waitFor([&] { return reachOf(0) <= 40; }));
    press({320, 480});
    ticks(1);
    ASSERT_FALSE(game->targetInUse(0));
    // Held while the point passes the other targets: nothing more is cut and nothing is missed.
    ticks(70);
    // At 6 degrees a frame, 70 frames turn the point by 420 degrees, more than the whole ring, so
    // it has passed both remaining targets with the finger down.
    EXPECT_TRUE(game->targetInUse(1));
    EXPECT_TRUE(game->targetInUse(2));
    EXPECT_TRUE(game->pointRunning());
    release({320, 480});
    ticks(1);
    ASSERT_TRUE(waitFor([&] { return reachOf(1) <= 40; }));
    tap();
    EXPECT_FALSE(game->targetInUse(1));
}

TEST_F(ShinganTest, AMissBuildsTheRoundAgainAtItsLevelAQuarterSecondLaterWhileTheClockRunsOn) {
    begin({3});
    ASSERT_TRUE(waitPoint());
    ASSERT_TRUE(waitFor([&] { return reachOf(0) <= 40; }));
    tap();  // one cut, then a miss: the cut earns nothing
    ASSERT_TRUE(waitFor([&] { return onlyInReach(-1); }));
    // Pressed by hand, since tap() would run one more frame for the release before the state after
    // the miss could be read.
    press({320, 480});
    ticks(1);
    ASSERT_FALSE(game->pointRunning());
    EXPECT_FALSE(game->point()->visible);
    EXPECT_EQ(game->angle(), 90);
    int left = game->timeLeft();
    release({320, 480});
    // At 30 frames a second, eight frames are about 267 ms, just past the 250 ms wait.
    ticks(8);
    EXPECT_EQ(game->liveTargets(), 3) << "built again after 250 ms";
    EXPECT_EQ(game->level(), 0);
    EXPECT_TRUE(game->clockRunning());
    EXPECT_LT(game->timeLeft(), left);
    EXPECT_EQ(game->KillGetter(), 0);
    EXPECT_EQ(game->ScoreGetter(), 0);
}

TEST_F(ShinganTest, AWonRoundScoresWhenItsCutinEndsAndFlingsAnEnemyPerTarget) {
    // Starts from 700 points; the fixture's table gives 100 for level 0, hence the 800 once the
    // cut-in is over.
    begin({3}, 6, 700);
    ASSERT_TRUE(waitPoint());
    ASSERT_TRUE(cutAll());
    auto cutin = game->getChildByName("cutin");
    ASSERT_NE(cutin, nullptr);
    EXPECT_TRUE(cutin->visible);
    EXPECT_FALSE(game->clockRunning());
    EXPECT_FALSE(game->pointRunning());
    EXPECT_EQ(game->ScoreGetter(), 700);
    std::vector<int> slots;
    for (int t = 0; t < 3; ++t) slots.push_back(game->targetSlot(t));
    ASSERT_TRUE(tickUntil([&] { return !cutin->visible; }, 100));
    EXPECT_EQ(game->ScoreGetter(), 800);
    EXPECT_EQ(Global::G_NOW_SOCRE, 800);
    ASSERT_TRUE(tickUntil([&] { return game->KillGetter() == 3; }, 60));
    for (int t = 0; t < 3; ++t) EXPECT_TRUE(game->enemy(t)->visible);
    EXPECT_FALSE(game->enemy(3)->visible);
    ASSERT_TRUE(waitPoint());
    EXPECT_EQ(game->level(), 1);
    for (int t = 0; t < 3; ++t) EXPECT_FALSE(game->enemy(t)->visible) << "flung off within the second";
    EXPECT_TRUE(game->clockRunning());
}

TEST_F(ShinganTest, SixTargetsGiveSixSlashesAndTheLevelsStopAtSeven) {
    // Level 0 gets six targets and each later level gets one, because the fixture repeats the last
    // entry of the list.
    begin({6, 1});
    ASSERT_TRUE(waitPoint());
    ASSERT_TRUE(cutAll());
    int slashes = 0;
    ASSERT_TRUE(tickUntil([&] {
        slashes = std::max(slashes, timesPlayed(SoundParam::SOUND_SE_NUM_ENMSLASH_2));
        return game->KillGetter() == 6;
    }, 200));
    EXPECT_EQ(slashes, 6);
    // The six-target round was round 0. Rounds 7 and 8 both expect level 7, which shows that the
    // level holds there.
    for (int round = 1; round <= 8; ++round) {
        ASSERT_TRUE(waitPoint()) << round;
        EXPECT_EQ(game->level(), std::min(round, 7));
        ASSERT_TRUE(cutAll());
    }
}

TEST_F(ShinganTest, APauseHoldsTheClockAndTheResumeStartsOnlyWhatItStopped) {
    begin({1});
    ASSERT_TRUE(waitPoint());
    ticks(5);
    Global::G_PAUSE_FLAG = true;
    ticks(1);  // the clock's tick may fall before the frame that sees the pause
    int left = game->timeLeft();
    ticks(30);
    EXPECT_EQ(game->timeLeft(), left);
    Global::G_PAUSE_FLAG = false;
    ticks(4);
    EXPECT_LT(game->timeLeft(), left);

    // Paused during the round's cut-in, the clock stays still until the next point shows.
    ASSERT_TRUE(cutAll());
    ASSERT_FALSE(game->clockRunning());
    Global::G_PAUSE_FLAG = true;
    ticks(10);
    Global::G_PAUSE_FLAG = false;
    // Read once the pause is lifted: if the resume started the clock, the time would fall during
    // the wait for the point.
    left = game->timeLeft();
    ASSERT_TRUE(tickUntil([&] { return game->pointRunning(); }, 300));
    EXPECT_EQ(game->timeLeft(), left);
    EXPECT_TRUE(game->clockRunning());
}

TEST_F(ShinganTest, TimeUpWaitsForARunningPointAndTheEndDelayRunsOnThroughAPause) {
    begin({3});
    ASSERT_TRUE(waitPoint());
    ASSERT_TRUE(tickUntil([&] { return game->timeLeft() <= 2; }, 600));
    // A miss now: time runs out while the round is built again.
    ASSERT_TRUE(waitFor([&] { return onlyInReach(-1); }));
    tap();
    // The clock runs on below zero while the round is built again, and at -1 the game must still
    // be going. It ends only when a point runs again.
    ASSERT_TRUE(tickUntil([&] { return game->timeLeft() <= -1; }, 60));
    EXPECT_FALSE(game->ended()) << "no point is running";
    ASSERT_TRUE(tickUntil([&] { return game->ended(); }, 200));
    EXPECT_FALSE(game->point()->visible);
    for (int t = 0; t < S::TargetClips; ++t) EXPECT_FALSE(game->target(t)->visible);
    EXPECT_EQ(hero->currentLabel(), "start");
    EXPECT_NE(host->getChildByName("don"), nullptr);
    // The 2 000 ms end delay goes on in a pause: the game can leave while the pause menu is open.
    Global::G_PAUSE_FLAG = true;
    // The delay is 60 frames at 30 a second: 59 fall short of it and 61 are past it.
    ticks(59);
    EXPECT_TRUE(onHost(*game));
    ticks(2);
    EXPECT_FALSE(onHost(*game));
    EXPECT_EQ(host->getChildByName("don"), nullptr) << "the don clip leaves with the game";
}

TEST_F(ShinganTest, PressesOfTheFirstFramesAreNotJudged) {
    begin({1});
    ticks(2);
    // The finger goes down before the point runs and stays down until the point is on the target.
    // That press must count neither as a cut nor as a miss, so both the target and the running
    // point are checked.
    press({320, 480});
    ASSERT_TRUE(waitPoint());
    ASSERT_TRUE(waitFor([&] { return reachOf(0) <= 40; }));
    ticks(1);
    EXPECT_TRUE(game->targetInUse(0)) << "the held press was set aside";
    EXPECT_TRUE(game->pointRunning());
    release({320, 480});
    ticks(1);
    ASSERT_TRUE(waitFor([&] { return reachOf(0) <= 40; }));
    tap();
    EXPECT_FALSE(game->targetInUse(0));
}

TEST_F(ShinganTest, InTrainingTheScoreIsDrawnAndTheGameReplaysThroughStartOrLeavesAtOnce) {
    auto score = useTraining();
    begin({1});
    ASSERT_TRUE(waitPoint());
    ASSERT_TRUE(cutAll());
    ASSERT_TRUE(waitPoint());
    EXPECT_EQ(digitsOf(*score), "0000100");
    ASSERT_TRUE(tickUntil([&] { return !onHost(*game); }, 900));
    EXPECT_EQ(host->currentLabel(), "start");

    // Back to frame 1, so that the last check can show that BACK_TITLE, unlike the time-up above,
    // takes the game off without moving the host.
    host->gotoAndStop(1);
    begin({1});
    ASSERT_TRUE(waitPoint());
    root->dispatchEvent(PauseEvents::BACK_TITLE, true);
    // No tick comes in between: the game leaves during the dispatch itself.
    EXPECT_FALSE(onHost(*game));
    EXPECT_EQ(host->currentFrame(), 1);
}

}  // namespace
}  // namespace tesk::testing
