// The rapid-tap confrontation as the battle drives it: made with the scene, added on top of it and
// polled; taps on its target, pauses through the global flag.
#include <gtest/gtest.h>

#include <cmath>

#include "ConfrontFixture.h"
#include "bosses/mc_confront_renda.h"
#include "core/tables/OtherParam.h"

namespace tesk::testing {
namespace {

class RapidTapTest : public ConfrontTest {
protected:
    std::shared_ptr<mc_confront_renda> game;
    static constexpr Point TapPoint{320, 760};
    // The entrance takes 12 frames of drop and one to settle; play then counts 4 x 30 frames, and the
    // game ends on the frame after that.
    static constexpr int EntranceTicks = 13;
    static constexpr int PlayTicks = 120;

    void make(int sink, int push, int stage = 1) {
        Global::G_STORY_EPISODES = stage;
        auto& record = stage == 2 ? OtherParam::STAGE2_CONFRONT_RENDA_ARR
                       : stage == 4 ? OtherParam::STAGE4_CONFRONT_RENDA_ARR
                                    : OtherParam::STAGE1_CONFRONT_RENDA_ARR;
        int word = stage == 2 ? 4 : stage == 4 ? 7 : 1;
        record.set(word, sink);
        record.set(word + 1, push);
        game = std::make_shared<mc_confront_renda>(*scene);
        scene->addChild(game);
    }
    // Taps every `every` frames of play (0: never) until the game ends; the ticks from its making to
    // its end, and the taps given.
    struct Played {
        int ticks = 0, taps = 0;
    };
    Played playOut(int every) {
        Played p;
        ticks(EntranceTicks);
        p.ticks = EntranceTicks;
        for (int i = 0; !game->m_bFinish && i < 1000; ++i) {
            if (every && i % every == 0 && game->playing()) {
                tapAt(TapPoint);
                ++p.taps;
            }
            ticks(1);
            ++p.ticks;
        }
        return p;
    }
};

TEST_F(RapidTapTest, TheOutcomeFollowsTheTapsAgainstTheSinking) {
    struct Case {
        int sink, push, every;
        bool won;
        double finalY;
    };
    // Sink in tenths of a pixel a frame, push in pixels a tap, a tap every `every` frames of play.
    // The taps fall on the first frame of play and every `every` frames after, the last one on the
    // frame that ends the game.
    const Case cases[] = {
        {10, 15, 0, false, 480},   // no tap: the pressure stays on the limit line
        {10, 15, 5, true, 225},    // 25 taps, six a second, beat one pixel a frame of sinking
        {10, 15, 15, false, 465},  // 9 taps, two a second, do not
        {0, 15, 15, true, 345},    // without sinking the same 9 taps are enough
        {0, 10, 11, false, 370},   // 11 taps of 10 end exactly on the safe line, which loses
        {0, 10, 10, true, 350},    // 13 taps end above it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("sink " + std::to_string(c.sink) + " push " + std::to_string(c.push) + " every " +
                     std::to_string(c.every));
        make(c.sink, c.push);
        Played p = playOut(c.every);
        EXPECT_TRUE(game->m_bFinish);
        EXPECT_EQ(game->m_bCorrect, c.won);
        EXPECT_EQ(p.ticks, EntranceTicks + PlayTicks + 1);
        EXPECT_NEAR(game->effectY(), c.finalY, 1e-9);
        scene->removeChild(*game);
    }
    EXPECT_EQ(traced("confront"), (std::vector<std::string>{"renda lost", "renda won", "renda lost", "renda won",
                                                             "renda lost", "renda won"}));
}

TEST_F(RapidTapTest, EachStageReadsItsOwnWordsOfTheTable) {
    for (int stage : {1, 2, 4}) {
        make(7 + stage, 20 + stage, stage);
        EXPECT_EQ(game->sinkValue(), 7 + stage);
        EXPECT_EQ(game->pushValue(), 20 + stage);
        scene->removeChild(*game);
    }
}

TEST_F(RapidTapTest, ThePressureDropsBelowThePlateAndTheGameEndsWithNothingOnTheScene) {
    make(10, 15);
    auto effect = scene->getChildByName("mEffect");
    ASSERT_TRUE(effect);
    EXPECT_EQ(scene->getChildIndex(*effect) + 1, scene->getChildIndex(*scene->getChildByName("bg_ui")));
    std::vector<double> drop;
    for (int i = 0; i < 12; ++i) {
        ticks(1);
        drop.push_back(effect->y);
    }
    EXPECT_EQ(drop.front(), 40);
    EXPECT_EQ(drop.back(), 480);
    EXPECT_FALSE(game->playing()) << "it settles on the next frame";
    EXPECT_FALSE(game->tapTarget());
    ticks(1);
    EXPECT_TRUE(game->playing());
    ASSERT_TRUE(game->tapTarget());
    EXPECT_EQ(game->tapTarget()->parent(), game.get());
    ticks(1);
    std::size_t withGame = scene->numChildren();
    picture("renda_play");
    for (int i = 0; i < 200 && !game->m_bFinish; ++i) ticks(1);
    EXPECT_EQ(scene->numChildren(), withGame - 2) << "the pressure and the press effect are off the scene";
    EXPECT_FALSE(scene->getChildByName("mEffect"));
    EXPECT_EQ(game->parent(), scene.get()) << "the game never leaves by itself";
}

TEST_F(RapidTapTest, TheHeroAndTheBackgroundShakeOnEveryOtherFrameAndEndWhereTheyWere) {
    make(10, 15);
    DisplayObject& bg = background();
    double bgY = bg.y;
    ticks(EntranceTicks);
    std::vector<double> offsets;
    for (int i = 0; i < 6; ++i) {
        ticks(1);
        offsets.push_back(hero->y - 600);
        EXPECT_EQ(bg.y - bgY, hero->y - 600);
    }
    EXPECT_GE(offsets[0], 10);
    EXPECT_LE(offsets[0], 19);
    for (int i : {1, 3, 5}) EXPECT_EQ(offsets[i], 0);
    for (int i : {2, 4}) {
        EXPECT_GE(std::abs(offsets[i]), 1);
        EXPECT_LE(std::abs(offsets[i]), 10);
    }
    playOut(0);
    EXPECT_EQ(hero->y, 600);
    EXPECT_EQ(bg.y, bgY);
}

TEST_F(RapidTapTest, TapsPushUpToTheTopStopAndOnlyPushingTapsSound) {
    make(0, 100);
    ticks(EntranceTicks + 1);
    for (int i = 0; i < 6; ++i) {
        tapAt(TapPoint);
        ticks(1);
    }
    // 480 -> 380 -> 280 -> 180 -> 80 -> -20, then a tap at 40 or less sets it to 40 without a sound.
    EXPECT_EQ(game->effectY(), 40);
    EXPECT_EQ(count(effect(28)), 5);
    // After a tap at the top the next displacement is drawn 20 to 29 px downward.
    ticks(hero->y == 600 ? 1 : 2);
    while (hero->y != 600) ticks(1);
    tapAt(TapPoint);
    ticks(1);
    EXPECT_GE(hero->y - 600, 20);
    EXPECT_LE(hero->y - 600, 29);
}

TEST_F(RapidTapTest, APauseHoldsTheDropThePlayAndTheTaps) {
    make(10, 15);
    ticks(5);
    double dropped = game->effectY();
    Global::G_PAUSE_FLAG = true;
    ticks(20);
    EXPECT_EQ(game->effectY(), dropped);
    Global::G_PAUSE_FLAG = false;
    ticks(EntranceTicks - 5);
    ticks(60);  // two of the four seconds
    tapAt(TapPoint);
    ticks(1);
    double y = game->effectY();
    int seconds = game->secondsLeft();
    double heroY = hero->y;
    auto effectClip = std::dynamic_pointer_cast<MovieClip>(scene->getChildByName("mEffect"));
    auto wave = std::dynamic_pointer_cast<MovieClip>(game->getChildAt(0));
    ASSERT_TRUE(wave);
    Global::G_PAUSE_FLAG = true;
    ticks(1);
    int waveFrame = wave->currentFrame(), targetFrame = game->tapTarget()->currentFrame();
    tapAt(TapPoint);
    ticks(90);
    EXPECT_EQ(wave->currentFrame(), waveFrame) << "the shock wave of the last tap holds";
    EXPECT_EQ(game->tapTarget()->currentFrame(), targetFrame);
    EXPECT_EQ(game->effectY(), y) << "neither sinking nor pushed";
    EXPECT_EQ(game->secondsLeft(), seconds);
    EXPECT_EQ(hero->y, heroY);
    EXPECT_EQ(effectClip->currentFrame(), 1);
    EXPECT_FALSE(effectClip->isPlaying());
    EXPECT_FALSE(game->m_bFinish);
    Global::G_PAUSE_FLAG = false;
    // The 59 frames of play left run after the resume: the pause only moved the end.
    EXPECT_EQ(ticksUntil([&] { return game->m_bFinish; }), 60);
}

TEST_F(RapidTapTest, AGameTakenOffDuringPlayTakesItsEffectsAndPutsTheHeroBack) {
    make(10, 15);
    ticks(EntranceTicks + 1);
    ASSERT_NE(hero->y, 600);
    std::size_t before = scene->numChildren();
    scene->removeChild(*game);
    EXPECT_EQ(scene->numChildren(), before - 3);
    EXPECT_EQ(hero->y, 600);
    double bgY = background().y;
    ticks(200);
    EXPECT_FALSE(game->m_bFinish);
    EXPECT_EQ(hero->y, 600);
    EXPECT_EQ(background().y, bgY);
}

}  // namespace
}  // namespace tesk::testing
