// The boss part of a stage on stages 1 and 2: the wave gives way to the boss and its talk cut-in,
// cuts hurt the boss and its attacks the hero, its life shows on the HUD, its defeat leads into the
// confrontation and the result; the hero's fall keeps the boss's life for the continue;
// special techniques on the boss.
#include <gmock/gmock.h>

#include <array>

#include "BossStageFixture.h"
#include "bosses/BossBase.h"
#include "bosses/mc_Vaxo_object.h"
#include "bosses/mc_sorn_object.h"
#include "core/events/BtnEvents.h"
#include "core/events/PauseEvents.h"
#include "hud/mc_gameover_object.h"
#include "hud/mc_result_object.h"
#include "hud/mc_skill_bar.h"

namespace tesk::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

// Checks how control passes between wave, boss, confrontation and continue, on bosses whose data
// each test writes itself so that the expected numbers are known. The data is written before the
// stage is entered; then the boss is reached, its talk cut-in passed, and its move cut, left to
// land or met with a technique. Progress is awaited frame by frame up to a limit, and the battle's
// trace is compared afterwards. What outlives a fall travels in Global's continue fields, which
// one test fills by hand.
class BossHandOffTest : public BossStageFixture {};

TEST_F(BossHandOffTest, TheWaveGivesWayToTheBossItsTalkCutinAndItsPattern) {
    // The second argument is life, score and then the powers; the third holds the pattern's single
    // row, motion first, so the first move is known to be 1.
    writeBoss(1, {30, 100, 40, 40, 40, 50}, {{1, 0, 1}});
    toBoss(1);
    auto vaxo = std::dynamic_pointer_cast<mc_Vaxo_object>(boss());
    ASSERT_NE(vaxo, nullptr);
    EXPECT_EQ(host()->getChildIndex(*vaxo), host()->getChildIndex(*hero()) + 1) << "just above the hero";
    EXPECT_EQ(Global::G_MAIN_STATE, Global::G_BOSS_MODE);
    throughCutin();
    EXPECT_THAT(traced("battle"), IsSupersetOf({"enemy", "boss", "cutin"}));
    EXPECT_THAT(traced("boss"), ElementsAre("mc_Vaxo_object 1"));
    // The boss already stands on the host before the cut-in, so its being there does not prove
    // that it has started; its trace entry has to come on a later frame than the cut-in's.
    EXPECT_GT(frameOf("boss", "mc_Vaxo_object 1"), frameOf("battle", "cutin"));
    EXPECT_EQ(traced("boss_move").front(), "1");
}

TEST_F(BossHandOffTest, APauseDuringTheTalkCutinLeavesAWaitingCutinWaitingAndStopsAPlayingOne) {
    writeBoss(1, {30, 100, 40, 40, 40, 50}, {{1, 0, 1}});
    toBoss(1);
    ASSERT_TRUE(untilState(Global::G_CUTIN_MODE, 30));
    ticks(2);
    auto cutin = battle()->talkCutin();
    ASSERT_TRUE(cutin && cutin->className() == "mc_cutin_object");
    EXPECT_EQ(cutin->parent(), host().get());
    auto pauseFor = [&](int frames) {
        PauseEvents pause(PauseEvents::PAUSE);
        root->dispatchEvent(pause);
        ticks(frames);
        PauseEvents resume(PauseEvents::RESUME);
        root->dispatchEvent(resume);
    };
    int before = cutin->currentFrame();
    pauseFor(30);
    EXPECT_EQ(cutin->currentFrame(), before) << "stopped while paused";
    // One running frame after the resume must advance the clip by exactly one: the 30 paused
    // frames are neither played nor caught up.
    ticks(1);
    EXPECT_EQ(cutin->currentFrame(), before + 1) << "and playing on after";
    ASSERT_TRUE(until([&] { return cutin->currentFrame() == 47; }, 60));
    // Frame 47 is where the clip stops by itself for the tap. A resume that simply set it playing
    // would push it on within the 10 running frames that follow.
    pauseFor(30);
    ticks(10);
    EXPECT_EQ(cutin->currentFrame(), 47) << "still waiting for its tap";
}

TEST_F(BossHandOffTest, CutsHurtTheBossAndTheHudShowsWhatIsLeft) {
    writeBoss(1, {30, 100, 40, 40, 40, 50}, {{3, 0, 1}});
    toBoss(1);
    throughCutin();
    int score = numbers().m_score_num;
    cutBoss();
    // The trace holds the life left after the hit: one cut takes 10, so 30 goes to 20.
    EXPECT_THAT(traced("boss_hit"), ElementsAre("20"));
    EXPECT_EQ(numbers().m_combo_num, 1);
    EXPECT_GE(numbers().m_score_num, score + 100);
    EXPECT_EQ(boss()->GetBossLife(), 20);
    EXPECT_TRUE(traced("hurt").empty()) << "a cut kick never lands";
}

TEST_F(BossHandOffTest, AGuardedAttackTakesTwoCutsAndItsLandingHurtsTheHeroOnce) {
    writeBoss(1, {30, 100, 40, 40, 300, 50}, {{5, 0, 1}});
    toBoss(1);
    throughCutin();
    cutBoss();
    EXPECT_EQ(traced("boss_guard").size(), 1u);
    EXPECT_TRUE(traced("boss_hit").empty()) << "the guard took the first cut";
    // The stroke is lifted so that it cannot cut again while the punch goes on.
    rt->input().release(0, 0);
    // The guarded punch goes on and lands three times, a third of its power each.
    ASSERT_TRUE(until([&] { return traced("hurt").size() == 3; }, 200));
    EXPECT_EQ(numbers().m_iAllDamage, 300);
}

TEST_F(BossHandOffTest, ABeatenBossFinishesItsMoveThenTheConfrontationIsWonAndTheStageEnds) {
    writeBoss(1, {10, 100, 40, 40, 40, 50}, {{3, 0, 1}});
    toBoss(1);
    throughCutin();
    cutBoss();
    EXPECT_THAT(traced("boss_hit"), ElementsAre("0"));
    EXPECT_THAT(traced("boss_win"), ElementsAre("mc_Vaxo_object"));
    EXPECT_EQ(Global::G_MAIN_STATE, Global::G_BOSS_MODE) << "the boss first finishes its knock-back";
    ASSERT_TRUE(untilState(Global::G_CONFRONT_MODE, 200));
    EXPECT_EQ(hero()->currentLabel(), "skill");
    ASSERT_TRUE(winConfrontation());
    EXPECT_EQ(boss(), nullptr) << "the won confrontation takes the boss off the scene";
    ASSERT_TRUE(winFinish());
    ASSERT_TRUE(until([&] { return !traced("result").empty(); }, 10));
}

TEST_F(BossHandOffTest, TheHerosFallAtTheBossKeepsTheBossLifeForTheContinue) {
    // A power of 2000 empties the hero's life with a single landing.
    writeBoss(1, {30, 100, 2000, 2000, 2000, 50}, {{3, 0, 1}});
    toBoss(1);
    throughCutin();
    cutBoss();  // 20 of 30 left
    ASSERT_TRUE(until([&] { return !traced("hurt").empty(); }, 400)) << "the next kick lands";
    EXPECT_EQ(Global::G_MAIN_STATE, Global::G_RESULT_MODE);
    EXPECT_EQ(Global::G_CONTINUE_BOSS_LIFE, 20);
    // The share is a percentage of the full life: 20 / 30 x 100 = 66.67.
    EXPECT_NEAR(Global::G_CONTINUE_BOSS_LIFE_PER, 200.0 / 3, 1e-9);
    EXPECT_EQ(Global::G_GAMEOVER_STATE, Global::G_BOSS_MODE);
    EXPECT_EQ(boss(), nullptr) << "the fall takes the boss off";

    // Continued: the countdown, then the boss at once with the life it had, no talk cut-in.
    std::shared_ptr<mc_gameover_object> overlay;
    ASSERT_TRUE(until([&] { return (overlay = gameOver()) != nullptr; }));
    // The continue replaces the host, so the old one is kept to tell when the new one has come.
    auto fallen = host();
    tap(*overlay->getChildByName("yes"));
    ASSERT_TRUE(until([&] { return host() != fallen && battle(); }, 60));
    ASSERT_TRUE(untilState(Global::G_BOSS_MODE, 300));
    ticks(2);
    ASSERT_NE(boss(), nullptr);
    EXPECT_EQ(boss()->GetBossLife(), 20);
    EXPECT_EQ(Global::G_CONTINUE_BOSS_LIFE, -1);
    ticks(30);
    auto states = traced("battle");
    EXPECT_EQ(std::count(states.begin(), states.end(), "cutin"), 1) << "only the first attempt's";
    EXPECT_EQ(traced("boss").back(), "mc_Vaxo_object 1");
}

TEST_F(BossHandOffTest, AContinueWithTheBossAtLifeZeroGoesStraightToTheConfrontation) {
    writeBoss(1, {30, 100, 40, 40, 40, 50}, {{3, 0, 1}});
    // These are the fields a fall at the boss fills, set here as if the boss had been beaten
    // before the hero fell. They must be in place before the stage is entered. Life 0 is a real
    // value to carry over, unlike -1, which is what remains once the life has been used.
    Global::G_GAMEOVER_STATE = Global::G_BOSS_MODE;
    Global::G_CONTINUE_BOSS_LIFE = 0;
    Global::G_CONTINUE_BOSS_LIFE_PER = 0;
    enterStage({{1, 3, 0, 5, 100}}, 1);
    ASSERT_TRUE(untilState(Global::G_BOSS_MODE, 300));
    ASSERT_TRUE(untilState(Global::G_CONFRONT_MODE, 5));
    EXPECT_TRUE(traced("boss_move").empty()) << "no move before the confrontation";
    EXPECT_EQ(traced("boss_win").size(), 1u);
}

TEST_F(BossHandOffTest, ATechniquesHitIsFullWhateverTheGuard) {
    writeBoss(1, {30, 100, 40, 40, 300, 50}, {{5, 0, 1}});
    toBoss(1);
    throughCutin();
    ASSERT_TRUE(until([&] { return boss()->m_bHitFlag && boss()->HitFrameChk(); }));
    // A cut at this moment would be met by motion 5's guard and traced as boss_guard. The
    // technique takes its 10 at once instead, from 30 to 20.
    useTechnique(2);
    ASSERT_TRUE(until([&] { return !traced("boss_hit").empty(); }, 80));
    EXPECT_TRUE(traced("boss_guard").empty());
    EXPECT_THAT(traced("boss_hit"), ElementsAre("20"));
}

TEST_F(BossHandOffTest, NoLandingHurtsTheHeroWhileATechniqueRuns) {
    writeBoss(1, {30, 100, 40, 40, 40, 50}, {{3, 0, 1}});
    toBoss(1);
    throughCutin();
    // The kick has just landed; the battle would see it on the next frame.
    ASSERT_TRUE(until([&] { return boss()->m_bDamage; }));
    // The technique has to start before another tick: on the next frame the battle would read
    // m_bDamage and the kick would hurt the hero.
    useTechnique(3);
    ASSERT_TRUE(until([&] { return !boss()->m_bDamage; }, 300)) << "the move ends under the whirlwind";
    EXPECT_TRUE(traced("hurt").empty());
    EXPECT_TRUE(traced("boss_hit").empty()) << "nothing to cut once the kick has landed";
}

TEST_F(BossHandOffTest, TheStage2BossArmouredDiveCostsItNoLife) {
    writeBoss(2, {30, 100, 40, 40, 40, 40, 0}, {{6, 0, 1}});
    toBoss(2);
    ASSERT_NE(std::dynamic_pointer_cast<mc_sorn_object>(boss()), nullptr);
    throughCutin();
    cutBoss();
    EXPECT_THAT(traced("boss_hit"), ElementsAre("30")) << "the hit counts, the life stays";
    EXPECT_EQ(numbers().m_combo_num, 1);
    EXPECT_TRUE(traced("boss_win").empty());
}

}  // namespace
}  // namespace tesk::testing
