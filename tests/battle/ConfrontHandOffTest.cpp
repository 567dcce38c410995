// The battle's side of the confrontation and the finishing technique, played through the player's
// input: the wind-up and the stage's intro cut-in, the game, the result clip and its blow; a won
// confrontation leading through the finish talk cut-in and the finishing technique to the stage
// result and the next stage; a lost one costing life and going again; the fall it can bring; a
// finishing technique that times out; pauses and the way back to the title on the way.
#include <gmock/gmock.h>

#include "BossStageFixture.h"
#include "bosses/ConfrontBase.h"
#include "bosses/FinishTechnique.h"
#include "bosses/mc_taikou_result.h"
#include "core/events/PauseEvents.h"
#include "core/tables/ScoreParam.h"
#include "hud/mc_result_object.h"

namespace tesk::testing {
namespace {

using ::testing::ElementsAre;

// Plays a beaten boss's confrontation to its different ends and checks what is left behind.
// toConfrontation brings the battle to that state; untilGame then waits for the game, which is
// won, left to run out or abandoned, and toStrokeGame goes on into the finishing technique. A win
// takes the boss off and leads to the finish, while a timed-out technique, or a loss the hero
// survives, leads back to the confrontation with a boss of life 0. The battle lets go of games and
// clips as they end, so tests keep their own pointers to those they check later.
class ConfrontHandOffTest : public BossStageFixture {
protected:
    // Stage 1's boss beaten by one cut; its confrontation power is the parameter row's word 5.
    void toConfrontation(int power = 50) {
        writeBoss(1, {10, 100, 40, 40, 40, power}, {{3, 0, 1}});
        toBoss(1);
        throughCutin();
        cutBoss();
        ASSERT_TRUE(untilState(Global::G_CONFRONT_MODE, 200));
    }
    bool untilGame(int limit = 200) {
        return until([&] { return battle() && battle()->confrontGame(); }, limit);
    }
    // Lets the game run out untouched, to its loss, and its result clip to its end.
    bool loseConfrontation() {
        if (!untilGame()) return false;
        auto game = battle()->confrontGame();
        return until([&] { return game->parent() == nullptr; }, 600);
    }
    void pause() {
        PauseEvents e(PauseEvents::PAUSE);
        root->dispatchEvent(e);
    }
    void resume() {
        PauseEvents e(PauseEvents::RESUME);
        root->dispatchEvent(e);
    }
    // Taps through the finish talk cut-in to the stroke game of the finishing technique.
    bool toStrokeGame() {
        // A clip flag of 3 marks the stroke game. Taps go out on every third frame and stop once
        // the clip exists, so they pass the talk cut-in without reaching the technique as input.
        for (int i = 0; i < 600; ++i) {
            auto clip = battle() ? battle()->finishClip() : nullptr;
            if (clip && clip->flag == 3) return true;
            if (!clip && i % 3 == 0) tap(320, 480);
            ticks(1);
        }
        return false;
    }
    // Counts the starts of this sound; records of another kind for the same effect are left out.
    int plays(const std::string& effect) const {
        int n = 0;
        for (auto& r : sound.records()) n += r.kind == SoundRecord::Kind::Play && r.sound == effect;
        return n;
    }
    // The named child must already be on the host, since the result of the lookup is used
    // directly.
    bool shown(const char* child) const { return host()->getChildByName(child)->visible; }
    std::shared_ptr<mc_result_object> resultOverlay() const {
        for (auto& c : host()->children())
            if (auto r = std::dynamic_pointer_cast<mc_result_object>(c)) return r;
        return nullptr;
    }
};

TEST_F(ConfrontHandOffTest, AWonConfrontationLeadsThroughTheFinishToTheResultAndTheNextStage) {
    toConfrontation();
    EXPECT_EQ(hero()->currentLabel(), "skill");
    EXPECT_FALSE(boss()->visible) << "hidden for the whole confrontation";
    // The wind-up ends; the stage's cut-in comes on top, its picture on the stage's frame.
    ASSERT_TRUE(until([&] { return battle()->confrontCutin() != nullptr; }, 120));
    auto cutin = battle()->confrontCutin();
    EXPECT_EQ(cutin->className(), "mc_taikou_vaxo");
    EXPECT_EQ(host()->getChildIndex(*cutin), int(host()->numChildren()) - 1);
    EXPECT_EQ((Point{cutin->x, cutin->y}), (Point{320, 480}));
    EXPECT_EQ(cutin->child<MovieClip>("mc")->currentFrame(), 1);
    EXPECT_TRUE(shown("black_alpha"));
    EXPECT_EQ(hero()->currentLabel(), "stand");
    ASSERT_TRUE(untilGame());
    EXPECT_EQ(battle()->confrontCutin(), nullptr);
    EXPECT_EQ(hero()->currentLabel(), "guard");
    ASSERT_TRUE(winConfrontation());
    EXPECT_THAT(traced("confront"), ElementsAre("renda won"));
    EXPECT_EQ(boss(), nullptr) << "the boss leaves the scene with the won confrontation";
    EXPECT_FALSE(shown("black_alpha"));
    EXPECT_EQ(battle()->confrontGame(), nullptr);
    // Taken after the confrontation is won, so that the difference checked below is the defeat
    // bonus alone.
    int scoreBefore = numbers().m_score_num;
    // The finish talk cut-in, then the technique.
    ASSERT_TRUE(until([&] { return battle()->finishCutin() != nullptr; }, 10));
    EXPECT_EQ(battle()->finishCutin()->className(), "mc_finish_cutin_object");
    EXPECT_TRUE(shown("black_out"));
    ASSERT_TRUE(winFinish());
    EXPECT_EQ(battle()->finishClip()->className(), "mc_vessa");
    ASSERT_TRUE(until([&] { return resultOverlay() != nullptr; }, 5));
    EXPECT_EQ(numbers().m_score_num, scoreBefore + ScoreParam::SCORE_BOSS_DEFEAT.at(1 + 4, 0));
    EXPECT_THAT(traced("finish"), ElementsAre("success"));
    // Host and clip are held here because the end of the result takes the game on from this host;
    // the checks after the loop are about these two, not their successors.
    auto first = host();
    auto clip = battle()->finishClip();
    EXPECT_EQ(clip->parent(), first.get()) << "the technique stays under the result";
    auto result = resultOverlay();
    // The button is tapped once it is visible and the score has stopped counting; until then the
    // taps go to one fixed point. The loop ends when the overlay leaves the host, or gives up
    // after 300 frames, and then the checks below fail.
    for (int i = 0; i < 300 && result->parent(); ++i) {
        if (auto next = result->getChildByName("next_btn"); next && next->visible && !result->counting()) tap(*next);
        else tap(320, 480);
        ticks(1);
    }
    EXPECT_EQ(first->currentFrame(), mc_main_object::CLEARED);
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_EQ(Global::G_STORY_EPISODES, 2);
}

TEST_F(ConfrontHandOffTest, TheResultsBlowLandsOnceWithTheDonOrTheHit) {
    toConfrontation();
    ASSERT_TRUE(untilGame());
    ASSERT_TRUE(until([&] { return battle()->confrontResult() != nullptr; }, 600)) << "lost: nothing was tapped";
    auto result = battle()->confrontResult();
    EXPECT_EQ(result->currentLabel(), "failed");
    // The flag goes up on the frame of the blow, ahead of the battle's reaction, which leaves room
    // for a pause between the two.
    ASSERT_TRUE(until([&] { return result->flag; }, 60));
    // A pause on the very frame of the blow holds the reaction until the resume.
    pause();
    // The reaction needs a single frame after the resume, so a battle that ignored the pause would
    // show it well within these twenty.
    ticks(20);
    EXPECT_NE(hero()->currentLabel(), "damage");
    EXPECT_EQ(plays("se_30"), 0);
    resume();
    ticks(1);
    EXPECT_EQ(hero()->currentLabel(), "damage");
    // Ten more frames show that the blow is taken once, not again on each frame the clip goes on.
    ticks(10);
    EXPECT_EQ(plays("se_30"), 1) << "once";
}

TEST_F(ConfrontHandOffTest, ALostConfrontationCostsTheBossesPowerAndGoesAgain) {
    toConfrontation(50);
    int lifeBefore = numbers().m_life_num;
    ASSERT_TRUE(untilGame());
    // Held to follow this game after the battle has moved on, and to show below that the next one
    // is a new object.
    auto first = battle()->confrontGame();
    ASSERT_TRUE(until([&] { return battle()->confrontResult() != nullptr; }, 600));
    EXPECT_EQ(numbers().m_iAllDamage, 50) << "the boss's confrontation power, in life-rate units";
    EXPECT_LT(numbers().m_life_num, lifeBefore);
    EXPECT_EQ(numbers().m_combo_num, 0);
    EXPECT_EQ(Global::G_MAIN_STATE, Global::G_CONFRONT_MODE) << "the fall, if any, waits for the boss state";
    ASSERT_TRUE(until([&] { return first->parent() == nullptr; }, 60));
    EXPECT_THAT(traced("confront"), ElementsAre("renda lost"));
    // Straight back into a new confrontation: the wind-up, the same stage's cut-in, a new game.
    ASSERT_TRUE(untilState(Global::G_CONFRONT_MODE, 10));
    EXPECT_EQ(hero()->currentLabel(), "skill");
    ASSERT_NE(boss(), nullptr);
    // The new boss comes with life 0, which sends it straight into the confrontation without a
    // fight, as on a continue at life 0.
    EXPECT_EQ(boss()->GetBossLife(), 0);
    ASSERT_TRUE(until([&] { return battle()->confrontCutin() != nullptr; }, 120));
    EXPECT_EQ(battle()->confrontCutin()->className(), "mc_taikou_vaxo");
    ASSERT_TRUE(untilGame());
    EXPECT_NE(battle()->confrontGame(), first);
    ASSERT_TRUE(winConfrontation());
    EXPECT_THAT(traced("confront"), ElementsAre("renda lost", "renda won"));
}

TEST_F(ConfrontHandOffTest, ALostEarlyStrikeAddsItsOwnDamage) {
    writeBoss(3, {10, 0, 1, 1, 1, 1, 1, 1}, {{3, 0, 1}});  // beaten by one cut
    toBoss(3);
    throughCutin();
    cutBoss();
    ASSERT_TRUE(untilState(Global::G_CONFRONT_MODE, 300));
    ASSERT_TRUE(untilGame());
    auto game = std::dynamic_pointer_cast<mc_confront_early>(battle()->confrontGame());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(host()->getChildIndex(*game), host()->getChildIndex(*hero()) + 1) << "just above the hero";
    ASSERT_TRUE(until([&] { return battle()->confrontResult() != nullptr; }, 600));
    EXPECT_EQ(numbers().m_iAllDamage, boss()->GetDamage() + game->GetDamage()) << "the boss's blow and the strike's own";
    EXPECT_EQ(game->GetDamage(), 67) << "200 x (1 - 6/9), rounded";
    EXPECT_THAT(traced("confront"), ElementsAre("early lost"));
}

TEST_F(ConfrontHandOffTest, AConfrontationLostWithTheLastLifeFallsOnceItsResultHasPlayed) {
    // 2000 is more than the hero's whole life, so one loss empties it.
    toConfrontation(2000);
    ASSERT_TRUE(untilGame());
    ASSERT_TRUE(until([&] { return battle()->confrontResult() != nullptr; }, 600));
    EXPECT_EQ(numbers().m_life_num, 0);
    auto result = battle()->confrontResult();
    // Life is 0 but the state holds: the fall comes after the result clip has left the host.
    // Falling here would cut the clip short.
    EXPECT_EQ(Global::G_MAIN_STATE, Global::G_CONFRONT_MODE);
    ASSERT_TRUE(until([&] { return result->parent() == nullptr; }, 60));
    ASSERT_TRUE(untilState(Global::G_RESULT_MODE, 5));
    // 0, not -1: the boss was already beaten, and a continue from this value goes straight back to
    // the confrontation.
    EXPECT_EQ(Global::G_CONTINUE_BOSS_LIFE, 0);
    EXPECT_EQ(Global::G_GAMEOVER_STATE, Global::G_BOSS_MODE);
    EXPECT_EQ(hero()->currentLabel(), "down");
    ASSERT_TRUE(until([&] { return gameOver() != nullptr; }, 200));
}

TEST_F(ConfrontHandOffTest, ATimedOutTechniqueCostsThePenaltyAndGoesBackIntoTheConfrontation) {
    // The battle starts from this score, so it is set before the stage is entered. Even with what
    // the fight adds it stays under 1000, so the subtraction would go negative and has to be held
    // at 0.
    Global::G_MIN_SCORE = 300;  // below stage 1's penalty of 1000 on Easy
    toConfrontation();
    ASSERT_TRUE(untilGame());
    ASSERT_TRUE(winConfrontation());
    ASSERT_TRUE(toStrokeGame());
    auto clip = battle()->finishClip();
    // A flag of 1 is the clip's report that time has run out; the battle acts on it afterwards,
    // hence the extra tick before the checks.
    ASSERT_TRUE(until([&] { return clip->flag == 1; }, 300));
    ticks(1);
    EXPECT_THAT(traced("finish"), ElementsAre("timeout"));
    EXPECT_EQ(battle()->finishClip(), nullptr);
    EXPECT_EQ(numbers().m_score_num, 0) << "the penalty leaves no less than 0";
    EXPECT_FALSE(shown("black_out"));
    // A new boss with no life goes straight into the confrontation, and the finish begins anew.
    ASSERT_TRUE(untilState(Global::G_CONFRONT_MODE, 10));
    ASSERT_NE(boss(), nullptr);
    EXPECT_EQ(boss()->GetBossLife(), 0);
    ASSERT_TRUE(winConfrontation());
    ASSERT_TRUE(until([&] { return battle()->finishCutin() != nullptr; }, 10)) << "the talk cut-in shows again";
    ASSERT_TRUE(winFinish());
    EXPECT_THAT(traced("finish"), ElementsAre("timeout", "success"));
}

TEST_F(ConfrontHandOffTest, APauseHoldsTheIntroCutinAndTheFinishingClipButNotWhereTheyWait) {
    toConfrontation();
    ASSERT_TRUE(until([&] { return battle()->confrontCutin() != nullptr; }, 120));
    auto cutin = battle()->confrontCutin();
    ticks(3);
    pause();
    int frame = cutin->currentFrame();
    ticks(30);
    EXPECT_EQ(cutin->currentFrame(), frame);
    resume();
    ASSERT_TRUE(untilGame(60)) << "it runs on to its end and the game starts";
    ASSERT_TRUE(winConfrontation());
    ASSERT_TRUE(toStrokeGame());
    auto clip = battle()->finishClip();
    pause();
    ticks(60);
    resume();
    // A resume that simply set the clip playing would move it off StrokeFrame within these two
    // frames; it must be left waiting there.
    ticks(2);
    EXPECT_EQ(clip->currentFrame(), FinishTechnique::StrokeFrame) << "the stroke game's frame is left alone";
    // The timer still at its full Seconds shows that the 60 paused frames did not count.
    EXPECT_EQ(clip->timer, FinishTechnique::Seconds) << "its clock waited";
}

TEST_F(ConfrontHandOffTest, LeavingForTheTitleMidGameTakesItsEffectsAndRecordsNothing) {
    toConfrontation();
    ASSERT_TRUE(untilGame());
    auto game = battle()->confrontGame();
    // mEffect is a child of the host, not of the game, so taking the game off does not take it
    // along; it needs its own removal.
    ASSERT_TRUE(until([&] { return host()->getChildByName("mEffect") != nullptr; }, 5));
    ticks(20);
    auto first = host();
    Global::G_MENU_BACK_FLAG = true;
    ticks(2);
    EXPECT_EQ(first->currentFrame(), mc_main_object::BACK_TO_TITLE);
    EXPECT_EQ(game->parent(), nullptr);
    EXPECT_EQ(first->getChildByName("mEffect"), nullptr) << "the pressure left with its game";
    // The shake moves the hero's own clip, so leaving in the middle of it must put y back to 600.
    EXPECT_EQ(first->child<MovieClip>("tesk")->y, 600) << "the shaken hero stands where it was";
    EXPECT_FALSE(Global::G_MENU_BACK_FLAG);
    // An abandoned game is neither won nor lost, so it leaves no trace entry and stores no score.
    EXPECT_TRUE(traced("confront").empty());
    EXPECT_EQ(Global::G_EASY_SCORE, 0);
}

TEST_F(ConfrontHandOffTest, LeavingForTheTitleMidTechniqueTakesItOffAndRecordsNothing) {
    toConfrontation();
    ASSERT_TRUE(untilGame());
    ASSERT_TRUE(winConfrontation());
    ASSERT_TRUE(toStrokeGame());
    auto first = host();
    auto clip = battle()->finishClip();
    Global::G_MENU_BACK_FLAG = true;
    ticks(2);
    EXPECT_EQ(first->currentFrame(), mc_main_object::BACK_TO_TITLE);
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_FALSE(Global::G_MENU_BACK_FLAG);
    // Leaving here counts as neither success nor timeout, although the confrontation before it was
    // won.
    EXPECT_TRUE(traced("finish").empty());
    EXPECT_EQ(Global::G_EASY_SCORE, 0);
}

}  // namespace
}  // namespace tesk::testing
