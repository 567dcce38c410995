// The finishing technique as the battle drives it: made by class name after the finish cut-in, added
// on top of the scene and polled by its `flag`; the finger drags through the buttons as a player's
// does; a pause is the owner's (the clip and its children stopped and played again unless the clip
// waits on one of its own frames) and the global flag's.
#include <gtest/gtest.h>

#include <cmath>

#include "ConfrontFixture.h"
#include "bosses/FinishTechnique.h"
#include "bosses/FrozenClips.h"

namespace tesk::testing {
namespace {

class FinishTechniqueTest : public ConfrontTest {
protected:
    std::shared_ptr<FinishTechnique> tech;
    FrozenClips ownerHeld;

    void make(int stage) {
        Global::G_STORY_EPISODES = stage;
        tech = ClipRegistry::createAs<FinishTechnique>(FinishTechnique::classOfStage(stage));
        ASSERT_TRUE(tech);
        scene->addChild(tech);
    }
    // Ticks to the start of the stroke game; how many that took.
    int toStroke() { return ticksUntil([&] { return tech->flag == 3; }, 120); }
    Point at(int number) const { return tech->buttons()[std::size_t(number - 1)]->localToGlobal({0, 0}); }
    // A finger moving in short steps, as a drag reports it.
    void dragTo(Point from, Point to) {
        int steps = std::max(1, int(std::hypot(to.x - from.x, to.y - from.y) / 12));
        for (int i = 1; i <= steps; ++i)
            move({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    }
    // Presses beside button `first`, drags through the buttons listed and leaves the finger down.
    void stroke(std::initializer_list<int> numbers) {
        Point p = at(*numbers.begin());
        p.x += 70;
        press(p);
        for (int n : numbers) {
            dragTo(p, at(n));
            p = at(n);
        }
    }
    void ownerPause() {
        Global::G_PAUSE_FLAG = true;
        if (!tech->standsWaiting()) ownerHeld.freeze(FrozenClips::withChildren(tech));
    }
    void ownerResume() {
        Global::G_PAUSE_FLAG = false;
        ownerHeld.thaw();
    }
    std::string look(int number) const { return tech->buttons()[std::size_t(number - 1)]->currentLabel(); }
    bool lines() const {
        int n = 0;
        for (auto& c : tech->children()) n += std::dynamic_pointer_cast<Shape>(c) != nullptr;
        return n > 0;
    }
};

TEST_F(FinishTechniqueTest, TheButtonsInOrderPlayTheTechniqueToItsEndFrame) {
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        device.clearRecords();
        make(stage);
        const auto& v = FinishTechnique::values(stage);
        EXPECT_EQ(tech->endFrame(), v.endFrame);
        ticks(1);
        EXPECT_EQ(tech->flag, 4);
        ticks(1);
        EXPECT_EQ(tech->flag, 0);
        ASSERT_GT(toStroke(), 0);
        EXPECT_EQ(tech->currentFrame(), FinishTechnique::StrokeFrame);
        EXPECT_EQ(count(effect(26)), v.buttons) << "the button intro sounds once a button";
        ASSERT_EQ(int(tech->buttons().size()), v.buttons);
        EXPECT_EQ(look(1), "next");
        picture("finish_stage" + std::to_string(stage) + "_start");
        switch (v.buttons) {
            case 4: stroke({1, 2, 3}); break;
            default: stroke({1, 2, 3, 4}); break;
        }
        EXPECT_EQ(tech->count, v.buttons - 1);
        EXPECT_FALSE(tech->shaking()) << "the route crosses no button out of turn";
        picture("finish_stage" + std::to_string(stage) + "_stroke");
        dragTo(at(v.buttons - 1), at(v.buttons));
        release(at(v.buttons));
        EXPECT_EQ(tech->count, v.buttons);
        EXPECT_FALSE(lines()) << "all lines vanish at once";
        EXPECT_EQ(tech->currentLabel(), "finish");
        EXPECT_EQ(count(effect(12)), v.buttons - 1) << "the last button plays no reach sound";
        ticksUntil([&] { return tech->currentFrame() == 70; });
        picture("finish_stage" + std::to_string(stage) + "_technique");
        ticksUntil([&] { return tech->currentFrame() == v.finishSound + 3; });
        picture("finish_stage" + std::to_string(stage) + "_blow");
        ASSERT_GE(ticksUntil([&] { return tech->flag == 2; }, 300), 0);
        EXPECT_EQ(tech->currentFrame(), v.endFrame);
        EXPECT_FALSE(tech->isPlaying());
        EXPECT_EQ(tech->parent(), scene.get());
        for (int slot : {16, 32, 31}) EXPECT_EQ(count(effect(slot)), 1) << "slot " << slot;
        ticks(30);
        EXPECT_EQ(tech->flag, 2) << "it stays until the owner takes it";
        scene->removeChild(*tech);
    }
    EXPECT_EQ(traced("finish"), std::vector<std::string>(5, "success"));
}

TEST_F(FinishTechniqueTest, ThePressAloneChecksNothingAndLiftingKeepsTheChain) {
    make(1);
    toStroke();
    press(at(1));
    EXPECT_EQ(tech->count, 0) << "a press without movement checks nothing";
    release(at(1));
    stroke({1, 2});
    release(at(2));
    EXPECT_EQ(tech->count, 2);
    EXPECT_EQ(tech->m_iNextBtnNum, 2) << "the expected button falls back to the last one reached";
    EXPECT_FALSE(tech->m_on);
    // Pressing again and passing over button 2 first goes on from there.
    stroke({2, 3});
    EXPECT_EQ(tech->count, 3);
    EXPECT_FALSE(tech->shaking());
    EXPECT_EQ(look(2), "flash");
    EXPECT_EQ(look(3), "flash");
    EXPECT_EQ(look(4), "next");
    EXPECT_EQ(count(effect(12)), 4) << "button 2 sounds again when passed again";
}

TEST_F(FinishTechniqueTest, AFreshStrokeStraightToTheNextButtonShakes) {
    make(1);
    toStroke();
    stroke({1, 2});
    release(at(2));
    Point beside3{at(3).x + 70, at(3).y};
    press(beside3);
    dragTo(beside3, at(3));
    EXPECT_TRUE(tech->shaking());
}

TEST_F(FinishTechniqueTest, AWrongButtonShakesTheRootDarkensAndRestartsTheChain) {
    make(3);
    toStroke();
    stroke({1, 2});
    dragTo(at(2), at(1));  // passing back over button 1, which is no longer the last reached
    ASSERT_TRUE(tech->shaking());
    auto mask = tech->blackout();
    Point home{root->x, root->y};
    std::vector<Point> offsets;
    for (int tick = 1; tick <= FinishTechnique::ShakeTicks; ++tick) {
        move(at(3));  // ignored: input is off until the reset
        ticks(1);
        offsets.push_back({root->x - home.x, root->y - home.y});
        if (tick < FinishTechnique::ShakeTicks) {
            EXPECT_NEAR(mask->alpha, 0.1 * tick, 1e-9);
        }
    }
    EXPECT_GE(offsets[0].x, 1);
    EXPECT_LE(offsets[0].y, 30);
    for (int tick : {3, 5, 7, 9}) {
        EXPECT_LE(std::abs(offsets[std::size_t(tick - 1)].x), 2) << tick;
        EXPECT_NE(offsets[std::size_t(tick - 1)].x, 0) << tick;
    }
    for (int tick : {2, 4, 6, 8, 10}) EXPECT_EQ(offsets[std::size_t(tick - 1)], (Point{0, 0})) << tick;
    EXPECT_FALSE(tech->shaking());
    EXPECT_EQ(tech->count, 0);
    EXPECT_EQ(tech->m_iNextBtnNum, 1);
    EXPECT_EQ(mask->alpha, 0);
    EXPECT_EQ(look(1), "next");
    for (int k : {2, 3, 4}) EXPECT_EQ(look(k), "comp");
    // The finger still down does nothing until it is lifted and pressed again.
    dragTo(at(3), at(1));
    EXPECT_EQ(tech->count, 0);
    release(at(1));
    stroke({1, 2});
    EXPECT_EQ(tech->count, 2);
}

TEST_F(FinishTechniqueTest, RestingOnTheLastButtonReachedIsNoFault) {
    make(1);
    toStroke();
    stroke({1, 2});
    for (int i = 0; i < 5; ++i) move({at(2).x + (i % 2 ? 8 : -8), at(2).y});
    EXPECT_FALSE(tech->shaking());
    EXPECT_EQ(tech->count, 2);
}

TEST_F(FinishTechniqueTest, TimeOutFadesToBlackLeavesTheSceneAndReportsOne) {
    make(2);
    toStroke();
    auto digit = tech->child<MovieClip>("one");
    std::vector<int> shown{digit->currentFrame() - 1};
    int ticksToOne = 0;
    for (; ticksToOne < 400 && tech->flag != 1; ++ticksToOne) {
        ticks(1);
        if (digit->currentFrame() - 1 != shown.back()) shown.push_back(digit->currentFrame() - 1);
        if (ticksToOne + 1 == 179) {
            EXPECT_EQ(tech->timer, 0);
        }
        if (ticksToOne + 1 == 180) {
            EXPECT_EQ(tech->timer, -1);
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    // 180 ticks of count, fifteen of fade (the last one reaching black), and the report on the next.
    EXPECT_EQ(ticksToOne, 180 + 15);
    EXPECT_EQ(tech->parent(), nullptr);
    EXPECT_EQ(tech->blackout()->alpha, 1);
    EXPECT_EQ(traced("finish"), std::vector<std::string>{"timeout"});
}

TEST_F(FinishTechniqueTest, TheLastButtonReachedDuringTheFadeStillSucceeds) {
    make(1);
    toStroke();
    stroke({1, 2, 3});
    ticks(185);
    double dark = tech->blackout()->alpha;
    ASSERT_GT(dark, 0.2);
    ASSERT_LT(dark, 1);
    dragTo(at(3), at(4));
    EXPECT_EQ(tech->currentLabel(), "finish");
    ticks(3);
    EXPECT_EQ(tech->blackout()->alpha, dark) << "the fade stops where it was";
    EXPECT_GE(ticksUntil([&] { return tech->flag == 2; }, 300), 0);
}

TEST_F(FinishTechniqueTest, APauseInTheIntroHoldsItAndTheResumeNeitherReplaysNorRestartsAnything) {
    make(1);
    ticks(10);
    ownerPause();
    int frame = tech->currentFrame();
    ticks(40);
    EXPECT_EQ(tech->currentFrame(), frame);
    ownerResume();
    ASSERT_GT(toStroke(), 0);
    stroke({1, 2, 3});
    dragTo(at(3), at(4));
    release(at(4));
    ticks(10);
    // A pause and resume in the success animation: the buttons that stood still stay so, and the
    // technique plays on to its end without the button intro or the stroke game coming back.
    ownerPause();
    ownerResume();
    int intros = count(effect(26));
    EXPECT_GE(ticksUntil([&] { return tech->flag == 2; }, 300), 0);
    EXPECT_EQ(count(effect(26)), intros);
    EXPECT_EQ(tech->flag, 2);
    ownerPause();
    ownerResume();
    ticks(60);
    EXPECT_EQ(tech->currentFrame(), tech->endFrame()) << "never played on from its end frame";
}

TEST_F(FinishTechniqueTest, APauseWhileWaitingForTheButtonIntroLetsTheIntroFinishButHoldsTheClock) {
    make(4);
    ASSERT_GE(ticksUntil([&] { return tech->currentFrame() == FinishTechnique::IntroWaitFrame; }), 0);
    ownerPause();
    EXPECT_GE(ticksUntil([&] { return tech->currentFrame() == FinishTechnique::StrokeFrame; }, 60), 0);
    ticks(100);
    EXPECT_EQ(tech->timer, FinishTechnique::Seconds);
    EXPECT_EQ(tech->frameCount, 0);
    ownerResume();
    ticks(30);
    EXPECT_EQ(tech->timer, FinishTechnique::Seconds - 1);
}

TEST_F(FinishTechniqueTest, APauseDuringTheStrokeFreezesTheDigitTheFadeAndTheButtons) {
    make(1);
    toStroke();
    ticks(185);
    auto first = tech->buttons()[0];
    double dark = tech->blackout()->alpha;
    ownerPause();
    ticks(1);  // the playheads still move on this tick; the clip's step holds them from there
    int frame = first->currentFrame();
    ticks(200);
    EXPECT_EQ(tech->blackout()->alpha, dark);
    EXPECT_EQ(first->currentFrame(), frame);
    EXPECT_EQ(tech->flag, 3);
    EXPECT_EQ(tech->currentFrame(), FinishTechnique::StrokeFrame);
    ownerResume();
    ticks(1);
    EXPECT_EQ(tech->currentFrame(), FinishTechnique::StrokeFrame) << "not played into its success animation";
    EXPECT_GT(tech->blackout()->alpha, dark);
}

TEST_F(FinishTechniqueTest, AShakeHeldByAPauseKeepsTheRootInPlace) {
    make(1);
    toStroke();
    stroke({1, 3});
    ASSERT_TRUE(tech->shaking());
    Point home{root->x, root->y};
    ticks(1);
    ownerPause();
    ticks(20);
    EXPECT_EQ((Point{root->x, root->y}), home);
    EXPECT_TRUE(tech->shaking());
    ownerResume();
    ticks(FinishTechnique::ShakeTicks);
    EXPECT_FALSE(tech->shaking());
    EXPECT_EQ((Point{root->x, root->y}), home);
}

TEST_F(FinishTechniqueTest, AClipTakenOffMidShakePutsTheRootBackAndNeverReports) {
    make(1);
    toStroke();
    stroke({1, 3});
    Point home{root->x, root->y};
    ticks(1);
    ASSERT_NE((Point{root->x, root->y}), home);
    scene->removeChild(*tech);
    EXPECT_EQ((Point{root->x, root->y}), home);
    ticks(400);
    EXPECT_EQ((Point{root->x, root->y}), home);
    EXPECT_EQ(tech->flag, 3);
    EXPECT_TRUE(traced("finish").empty());
}

TEST_F(FinishTechniqueTest, AShakeEndsWhenItsBattleLeavesTheStage) {
    make(1);
    toStroke();
    stroke({1, 3});
    release(at(3));
    Point home{root->x, root->y};
    ticks(1);
    ASSERT_NE((Point{root->x, root->y}), home);
    // The battle scene leaves the root with the clip on it: no removal of the clip itself is heard.
    root->removeChild(*scene);
    ticks(1);
    EXPECT_EQ((Point{root->x, root->y}), home);
    ticks(300);
    EXPECT_EQ((Point{root->x, root->y}), home);
    EXPECT_EQ(tech->flag, 3) << "it counts no more";
}

TEST_F(FinishTechniqueTest, OnStageFiveOnlyTheButtonsCoreTakesTheFinger) {
    make(5);
    toStroke();
    auto core = tech->touchArea(1);
    ASSERT_NE(core, tech->buttons()[0]);
    Rect pictureBox = tech->buttons()[0]->getBounds();
    Rect coreBox = core->getBounds();
    ASSERT_LT(pictureBox.y, coreBox.y - 10);
    // On the star's top point, outside the core.
    Point tip{at(1).x, pictureBox.y + 6};
    ASSERT_TRUE(tech->buttons()[0]->hitTestPoint(tip.x, tip.y, true));
    press({tip.x + 60, tip.y});
    dragTo({tip.x + 60, tip.y}, tip);
    EXPECT_EQ(tech->count, 0);
    dragTo(tip, at(1));
    EXPECT_EQ(tech->count, 1);
}

}  // namespace
}  // namespace tesk::testing
