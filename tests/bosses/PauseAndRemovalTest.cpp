// A pause in each step of a boss's life freezes it where it is, and it goes on from there after the
// resume; a removed boss leaves nothing running and takes its arrow off the root.
#include <gtest/gtest.h>

#include <functional>

#include "BossFixture.h"
#include "bosses/mc_Vaxo_object.h"
#include "bosses/mc_orvane_object.h"
#include "bosses/mc_pelk_object.h"
#include "bosses/mc_sorn_object.h"
#include "bosses/mc_wendrel_object.h"

namespace tesk::testing {
namespace {

constexpr const char* VaxoParams = "120,100,30,40,90,50";
constexpr const char* SornParams = "180,120,31,32,33,34,99";
constexpr const char* PelkParams = "210,140,21,22,23,24,25,26";
constexpr const char* WendrelParams = "240,160,31,32,33,150,99";
constexpr const char* OrvaneParams = "300,180,21,22,23,24,25,26,27,28";

class PauseAndRemovalTest : public BossTest {
protected:
    // What a frozen boss must keep, its projectiles on the scene too.
    struct Piece {
        double x, y, rotation;
        int frame;
        bool visible;
        bool operator==(const Piece&) const = default;
    };
    struct Snapshot {
        double x, y;
        int frame;
        bool visible, arrowOn;
        int arrowFrame;
        double figureX, figureY;
        bool ready, cutin;
        std::vector<Piece> pieces;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const {
        auto figure = boss->getChildByName("mc_damage");
        std::vector<Piece> pieces;
        for (const auto& c : scene->children())
            if (auto clip = std::dynamic_pointer_cast<MovieClip>(c); clip && c != hero && c != boss && c != heroTarget)
                pieces.push_back({c->x, c->y, c->rotation, clip->currentFrame(), c->visible});
        return {boss->x,
                boss->y,
                boss->currentFrame(),
                boss->visible,
                arrowShown(),
                boss->navi()->currentFrame(),
                figure ? figure->x : 0,
                figure ? figure->y : 0,
                boss->m_bMoveFlag,
                boss->m_bCutinFlag,
                pieces};
    }

    struct Step {
        const char* what;
        std::function<void()> make;
        std::function<bool()> reached, ended;
        int delay = 301;  // what the pause adds: it starts within a tick and its end thaws the boss next tick
    };
    int counted = 0;
    bool slashed = false;
    // Frames from reaching the step to its end, with or without a pause of 300 frames on reaching it;
    // whether the boss stood still through the pause.
    std::pair<long long, bool> run(const Step& s, bool pause) {
        counted = 0;
        slashed = false;
        s.make();
        EXPECT_TRUE(tickUntil(s.reached)) << "never reached";
        long long reached = rt->frame();
        bool still = true;
        if (pause) {
            Global::G_PAUSE_FLAG = true;
            ticks(1);
            Snapshot before = snapshot();
            for (int i = 0; i < 300; ++i) {
                ticks(1);
                still = still && snapshot() == before;
            }
            Global::G_PAUSE_FLAG = false;
        }
        EXPECT_TRUE(tickUntil(s.ended, 900)) << "never ended";
        long long took = rt->frame() - reached;
        dropBoss();
        hurts.clear();
        return {took, still};
    }

    std::shared_ptr<mc_Vaxo_object> vaxo(const std::string& row, bool started = true) {
        auto b = make<mc_Vaxo_object>(data(VaxoParams, {row}));
        b->InitMove();
        if (started) b->BackMove();
        return b;
    }
    template <class Boss>
    void started(const char* params, const std::string& row) {
        fight<Boss>(params, {row});
        stepping = true;
    }
    // A projectile out on the scene, found by its class.
    std::shared_ptr<MovieClip> shown(const std::string& cls) const {
        for (const auto& c : scene->children())
            if (auto clip = std::dynamic_pointer_cast<MovieClip>(c); clip && clip->visible && clip->className() == cls)
                return clip;
        return nullptr;
    }
    // Cuts the first projectile of the class shown below `y`; true from then on.
    std::function<bool()> cutProjectileBelow(const std::string& cls, double y) {
        return [this, cls, y] {
            auto p = shown(cls);
            if (!slashed && p && p->y > y) {
                auto box = blade(p->x, p->y);
                slashed = boss->EffectDeleteDitection(*box);
                scene->removeChild(*box);
            }
            return slashed;
        };
    }
    // True from the n-th frame of the step on.
    std::function<bool()> after(int n) {
        return [this, n] { return ++counted > n; };
    }
    // Cuts the boss once it is slashable on `frame` or later; true from then on.
    std::function<bool()> slashAt(int frame) {
        return [this, frame] {
            if (!slashed && boss->m_bHitFlag && boss->currentFrame() >= frame) slashed = slash() == "full";
            return slashed;
        };
    }
};

TEST_F(PauseAndRemovalTest, APauseInEachStepFreezesItAndItGoesOnFromWhereItWas) {
    Step steps[] = {
        {"entry wait", [&] { vaxo("1,0,1", false); }, after(3), [&] { return boss->m_bCutinFlag; }},
        {"start wait", [&] { vaxo("1,0,1"); }, after(5), [&] { return boss->m_bMoveFlag || boss->x > 0; }},
        {"pass", [&] { vaxo("1,6,1"); }, [&] { return boss->x < 1000; }, [&] { return boss->x <= -500; }},
        {"telegraph wait", [&] { vaxo("3,6,1"); }, [&] { return arrowShown() && boss->navi()->currentFrame() >= 5; },
         [&] { return boss->visible; }},
        {"attack animation", [&] { vaxo("3,6,1"); }, [&] { return boss->visible && boss->currentFrame() >= 30; },
         [&] { return !hurts.empty(); }},
        // The flash counts on through the pause and only the timeline waits for the resume: of the flash's
        // 15 ticks, the 14 after the first would have held the timeline anyway.
        {"flash", [&] { vaxo("3,6,1"); }, slashAt(30), [&] { return boss->currentLabel() == "escape"; }, 301 - 14},
        {"escape flight", [&] { vaxo("3,6,1"); },
         [&, cut = slashAt(30)] {
             return cut() && boss->currentLabel() == "escape" && boss->getChildByName("mc_damage")->y < -200;
         },
         [&] { return boss->getChildByName("mc_damage") && boss->getChildByName("mc_damage")->y <= -800; }},
        {"damage animation", [&] { make<mc_sorn_object>(data(SornParams, {"3,0,1"}))->StartMoton(); },
         [&, cut = slashAt(70)] { return cut() && boss->currentFrame() >= 198; },
         [&] { return boss->currentLabel() == "finish_4"; }},
        {"falling slash", [&] { started<mc_pelk_object>(PelkParams, "7,6,1"); },
         [&] { return shown("mc_pelk_slash") && shown("mc_pelk_slash")->y > 100; },
         [&] { return !boss->m_bEffectAttack; }},
        {"falling slash breaking", [&] { started<mc_pelk_object>(PelkParams, "7,6,1"); },
         [&, cut = cutProjectileBelow("mc_pelk_slash", 100)] {
             return cut() && shown("mc_pelk_slash") && shown("mc_pelk_slash")->currentFrame() >= 3;
         },
         [&] { return !boss->m_bEffectAttack; }},
        {"rain", [&] { started<mc_pelk_object>(PelkParams, "6,6,1"); },
         [&] { return boss->visible && boss->currentFrame() >= 200; },
         [&] { return boss->currentLabel() == "finish_9"; }},
        {"escape flight after a leap", [&] { started<mc_pelk_object>(PelkParams, "5,6,1"); },
         [&, cut = slashAt(94)] {
             return cut() && boss->currentLabel() == "escape" && boss->getChildByName("mc_damage")->x > 100;
         },
         [&] { return boss->getChildByName("mc_damage") && boss->getChildByName("mc_damage")->x >= 800; }},
        {"multi-sting between its landings", [&] { started<mc_wendrel_object>(WendrelParams, "6,6,1"); },
         [&] { return hurts.size() == 2; }, [&] { return hurts.size() == 4; }},
        {"volley in flight", [&] { started<mc_orvane_object>(OrvaneParams, "5,6,1"); },
         [&] { return boss->m_bEffectAttack && shown("mc_orvane_slash")->y > -200; },
         [&] { return !boss->m_bEffectAttack; }},
        {"flying slash breaking", [&] { started<mc_orvane_object>(OrvaneParams, "3,6,1"); },
         [&, cut = cutProjectileBelow("mc_orvane_slash", 0)] {
             return cut() && shown("mc_orvane_slash") && shown("mc_orvane_slash")->currentFrame() >= 4;
         },
         [&] { return !boss->m_bEffectAttack; }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        auto [plain, ignored] = run(s, false);
        auto [paused, still] = run(s, true);
        EXPECT_TRUE(still);
        EXPECT_EQ(paused, plain + s.delay);
    }
}

TEST_F(PauseAndRemovalTest, ARemovedBossLeavesNothingRunningAndTakesItsArrowOffTheRoot) {
    std::size_t handlersBefore = rt->frameHandlerCount();
    auto b = vaxo("3,6,1");
    stepping = true;
    ASSERT_TRUE(tickUntil([&] { return arrowShown(); }));
    auto arrow = b->navi();
    dropBoss();
    EXPECT_EQ(arrow->parent(), nullptr);
    EXPECT_EQ(rt->frameHandlerCount(), handlersBefore);
    double x = b->x;
    bool visible = b->visible;
    ticks(120);
    EXPECT_EQ(b->x, x);
    EXPECT_EQ(b->visible, visible) << "the attack never starts";
}

TEST_F(PauseAndRemovalTest, ABossDroppedWithItsArrowShowingTakesItOffTheRoot) {
    vaxo("4,0,1");
    stepping = true;
    ASSERT_TRUE(tickUntil([&] { return arrowShown(); }));
    auto arrow = boss->navi();
    driverScope.clear();
    scene->removeChild(*boss);
    boss.reset();  // without ObjDelete: the last reference goes
    EXPECT_EQ(arrow->parent(), nullptr);
}

TEST_F(PauseAndRemovalTest, ALandingThatMissedTheHeroIsClearedWhenTheMoveEnds) {
    heroTarget->x = -1000;  // out of reach: the kick lands on nothing
    auto b = vaxo("3,0,1");
    stepping = true;
    ASSERT_TRUE(tickUntil([&] { return b->m_bDamage; }));
    stepping = false;
    ASSERT_TRUE(tickUntil([&] { return b->m_bMoveFlag; }));
    EXPECT_FALSE(b->m_bDamage);
    // The hero back in reach: the next move is not hurt by the stale landing.
    heroTarget->x = 320;
    ticks(60);
    EXPECT_TRUE(hurts.empty());
}

TEST_F(PauseAndRemovalTest, TheEntryRaisesTheCutinFlagOnceAndTheStartTakesItsSideAndDepth) {
    auto b = vaxo("1,0,1", false);
    ASSERT_TRUE(tickUntil([&] { return b->m_bCutinFlag; }, 9));
    EXPECT_FALSE(b->m_bMoveFlag);
    b->m_bCutinFlag = false;
    b->InitMove();
    ticks(20);
    EXPECT_FALSE(b->m_bCutinFlag) << "the entry happens once";
    stepping = false;
    b->BackMove();
    ASSERT_TRUE(tickUntil([&] { return b->m_bMoveFlag; }, 15));
    EXPECT_EQ(b->sideX(), 640 + 500);
    EXPECT_LT(depthAgainstHero(), 0);
}

}  // namespace
}  // namespace tesk::testing
