// The stage-5 boss on the virtual clock: each motion id's telegraph, window and damage, the leap and
// its "escape" flight, the guarded cleave, and the volleys of flying slashes: where they start, how
// long they fly, cut, arriving, or flying on past a hero who is not there.
#include <gtest/gtest.h>

#include <cmath>

#include "BossFixture.h"
#include "bosses/mc_orvane_object.h"
#include "core/tables/BossParam.h"

namespace tesk::testing {
namespace {

// life, score, volleys of one, two and three, "attack6", "attack7", the leap, the cleave, the
// confrontation
constexpr const char* OrvaneParams = "300,180,21,22,23,24,25,26,27,28";
// The row delay goes into the pattern through only() and is handed to expectEveryMove as well, so
// both sides of the timing change together.
constexpr int Delay = 4;

// Fixture for the Orvane tests. A motion id is wrapped into a one-motion pattern and handed to
// fight with the shared parameters; orvaneBoss and flying then read whatever boss the base fixture
// currently holds, so they follow a new fight without being told.
class OrvaneTest : public BossTest {
protected:
    std::shared_ptr<mc_orvane_object> orvane(std::vector<std::string> pattern) {
        return fight<mc_orvane_object>(OrvaneParams, std::move(pattern));
    }
    std::shared_ptr<mc_orvane_object> orvane(int motion) { return orvane(only(motion, Delay)); }
    // The cast is unchecked: it holds only while the current boss was made as an mc_orvane_object.
    std::shared_ptr<mc_orvane_object> orvaneBoss() const { return std::static_pointer_cast<mc_orvane_object>(boss); }
    MovieClip& flying(int i) const { return *orvaneBoss()->m_mcFlySlash[static_cast<std::size_t>(i)]; }
    // A failed ASSERT in a helper returns from the helper alone, so the calling test runs on after
    // it.
    void toVolley() { ASSERT_TRUE(tickUntil([&] { return boss->m_bEffectAttack; })); }
};

TEST_F(OrvaneTest, EveryMotionPlaysItsMoveWithItsTelegraphWindowAndDamage) {
    const double right = 640 + 500;
    // atan(-2) in degrees, about -63.4; the three volley rows share it.
    const double volleyArrow = std::atan(-200.0 / 100) * 180 / M_PI;
    // The powers in OrvaneParams are all different, so a move that reads the wrong word shows up
    // here: motion 4 must cost 22 twice, not 21 or 23. Volley rows have no label and a 0 to 0
    // window, because the boss itself stays hidden while its slashes fly.
    const std::vector<ExpectedMove> cases = {
        {1, false, 0, 0, "move", 0, 0, {}, -600, -1},
        {2, false, 0, 0, "stand", 0, 0, {}, -600, 1},
        // each slash that arrives costs the volley's whole power
        {3, true, 200, volleyArrow, "", 0, 0, {21}, right, 1},
        {4, true, 200, volleyArrow, "", 0, 0, {22, 22}, right, 1},
        {5, true, 200, volleyArrow, "", 0, 0, {23, 23, 23}, right, 1},
        {9, true, 244, std::atan(-22.0 / 100) * 180 / M_PI, "attack6", 106, 113, {24}, -right, -1},
        {10, true, 551, 0, "attack7", 124, 138, {25}, -right, -1},
        // the leap: cut before its slam, and again once it is down
        {11, true, 551, 0, "attack4", 21, 64, {26}, -right, 1},
        {12, true, 551, 0, "attack5", 80, 90, {27}, right, 1},
    };
    expectEveryMove([&](int motion) { orvane(motion); }, cases, Delay);
}

TEST_F(OrvaneTest, AHitAttackEndsInItsOwnKnockBack) {
    // Motions 11 and 12 both expect "damage2", so the flags behind the label are what tell the
    // leap from the cleave.
    expectKnockBacks([&](int motion) { orvane(motion); },
                     {{9, "damage1", false}, {10, "damage4", false}, {11, "damage2", false}, {12, "damage2", true, true}});
}

TEST_F(OrvaneTest, TheLeapCountsCutsBeforeItsSlamAndOnceItIsDownWhichSendThePlayerFlying) {
    auto b = orvane(11);
    stepping = true;
    std::vector<int> counted;
    ASSERT_TRUE(tickUntil([&] { return b->visible && b->currentLabel() == "attack4"; }));
    // Both the flag and the frame check must agree before a frame is counted. The limit of 80 ends
    // the loop if the slam never raises m_bDamage.
    while (!b->m_bDamage && b->currentFrame() < 80) {
        if (b->m_bHitFlag && b->HitFrameChk()) counted.push_back(b->currentFrame());
        ticks(1);
    }
    // This has to stop the test on an empty list, since front() and back() below need an element.
    ASSERT_FALSE(counted.empty());
    EXPECT_EQ(counted.front(), 21);
    // The two ranges leave a gap from 32 to 55: a count on frame 40, in mid-leap, fails both
    // halves of the condition.
    for (int f : counted) EXPECT_TRUE(f <= 31 || (f >= 56 && f <= 64)) << "frame " << f;
    EXPECT_EQ(counted.back(), 64);
    dropBoss();

    b = orvane(11);
    stepping = true;
    // Frame 56 is where the second range begins, so this cut comes after the leap and not before
    // it.
    ASSERT_TRUE(tickUntil([&] { return b->currentFrame() == 56; }));
    // Read before the cut, because the flight changes the side and the check at the end needs the
    // old one.
    double side = b->sideX();
    ASSERT_EQ(slash(), "full");
    EXPECT_TRUE(b->jumped());
    ASSERT_TRUE(tickUntil([&] { return b->currentLabel() == "escape"; }, 20));
    stepping = false;
    ASSERT_TRUE(tickUntil([&] { return b->m_bMoveFlag; }, 40));
    // The flight moves the mc_damage child, which must have reached 800 by the time the move flag
    // rises.
    EXPECT_NEAR(b->getChildByName("mc_damage")->x, 800, 1e-6);
    EXPECT_EQ(b->sideX(), -side) << "the flight switches sides";
    EXPECT_TRUE(hurts.empty());
}

TEST_F(OrvaneTest, AVolleyStartsOnTheSideItsArrowShowed) {
    struct Case {
        const char* what;
        bool startMoton;
        std::array<Point, 3> homes;
    } cases[] = {{"right", false, mc_orvane_object::RightHomes}, {"never set: left", true, mc_orvane_object::LeftHomes}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<mc_orvane_object> b;
        // One case goes through fight, the other calls StartMoton directly on a boss just built
        // with make, and there the slashes must start from LeftHomes.
        if (c.startMoton) {
            b = make<mc_orvane_object>(data(OrvaneParams, only(5, 0)));
            b->StartMoton();
        } else {
            b = orvane(5);
            stepping = true;
        }
        toVolley();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(flying(i).x, c.homes[static_cast<std::size_t>(i)].x) << i;
            EXPECT_EQ(flying(i).y, -300) << i;
            EXPECT_TRUE(flying(i).visible);
            double dx = hero->x - flying(i).x, dy = hero->y - flying(i).y;
            // atan gives only -90 to 90 degrees, so a slash flying to the left needs half a turn
            // more: dx -300 and dy 300 give -45, then 135.
            EXPECT_NEAR(flying(i).rotation, std::atan(dy / dx) * 180 / M_PI + (dx < 0 ? 180 : 0), 1e-9);
        }
        EXPECT_FALSE(b->visible) << "the boss stays hidden";
        dropBoss();
        hurts.clear();
    }
}

TEST_F(OrvaneTest, EachSlashOfAVolleyFliesOnItsOwnClock) {
    struct Case {
        int motion;
        // The first slash ends after 24 frames in all three volleys; the later ones follow 15
        // frames apart in a volley of two and 6 apart in a volley of three.
        std::vector<int> arrivals;  // frames from the launch to the end of each flight
    } cases[] = {{3, {24}}, {4, {24, 39}}, {5, {24, 30, 36}}};
    heroTarget->x = -1000;  // nothing is hurt: every slash flies its whole way
    for (const auto& c : cases) {
        SCOPED_TRACE("motion " + std::to_string(c.motion));
        auto b = orvane(c.motion);
        stepping = true;
        toVolley();
        long long launch = rt->frame();
        // -1 means still flying. The first frame on which a slash is hidden is stored once, so a
        // slash not yet visible at the launch would wrongly read as 1.
        std::vector<int> arrivals(c.arrivals.size(), -1);
        while (!b->m_bMoveFlag && rt->frame() - launch < 90) {
            ticks(1);
            // Looking after the tick and before the loop condition also catches the slash whose
            // end raises the move flag.
            for (std::size_t i = 0; i < arrivals.size(); ++i)
                if (arrivals[i] < 0 && !flying(static_cast<int>(i)).visible)
                    arrivals[i] = static_cast<int>(rt->frame() - launch);
        }
        EXPECT_EQ(arrivals, c.arrivals);
        EXPECT_TRUE(b->m_bMoveFlag) << "slashes that reach nobody end the volley";
        EXPECT_TRUE(hurts.empty());
        // All three must be back at their homes, even those a volley of one or two did not launch.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(flying(i).x, mc_orvane_object::RightHomes[static_cast<std::size_t>(i)].x);
        dropBoss();
    }
}

TEST_F(OrvaneTest, ASlashThatArrivesHurtsEvenWhenTheBattleSeesItOnlyAsItsFlightEnds) {
    // The hero target where only the flight's very end reaches it.
    heroTarget->x = hero->x;
    heroTarget->y = hero->y;
    // The target sits on the hero's own position and is shrunk to a fifth, so a slash does not
    // touch it earlier on its way.
    heroTarget->scaleX = heroTarget->scaleY = 0.2;
    auto b = orvane(3);
    auto m = playMove();
    EXPECT_EQ(m.hurts.size(), 1u);
    EXPECT_EQ(b->m_iEffectNum, 0);
}

TEST_F(OrvaneTest, ASlashAtTheHeroWhileATechniquePlaysIsUsedUpAFrameLater) {
    auto b = orvane(3);
    stepping = true;
    toVolley();
    techniquePlays = true;
    // Exact equality works because the flight ends on the hero's very coordinates.
    ASSERT_TRUE(tickUntil([&] { return flying(0).x == hero->x && flying(0).y == hero->y; }, 60));
    EXPECT_TRUE(flying(0).visible) << "the battle has its look first";
    ticks(1);
    EXPECT_FALSE(flying(0).visible);
    stepping = false;
    ASSERT_TRUE(tickUntil([&] { return b->m_bMoveFlag; }, 3));
    EXPECT_TRUE(hurts.empty());
}

TEST_F(OrvaneTest, ACutSlashBreaksWhereItWasCutAndTheVolleyWaitsForEveryLaunchedSlash) {
    auto b = orvane(4);
    stepping = true;
    toVolley();
    ASSERT_TRUE(tickUntil([&] { return flying(0).y > 0; }));
    cutBox = blade(flying(0).x, flying(0).y, 6);
    // The blade is live for a single tick, so it cannot cut the second slash too.
    cutEveryFrame = true;
    ticks(1);
    cutEveryFrame = false;
    ASSERT_EQ(cuts, 1);
    Point at{flying(0).x, flying(0).y};
    // Two were launched and one was cut, which leaves one.
    EXPECT_EQ(b->m_iEffectNum, 1);
    ticks(5);
    EXPECT_EQ(flying(0).x, at.x) << "it breaks where it was cut";
    EXPECT_EQ(flying(0).y, at.y);
    EXPECT_GT(flying(0).currentFrame(), 1);
    stepping = false;
    ASSERT_TRUE(tickUntil([&] { return b->m_bMoveFlag; }));
    ASSERT_EQ(hurts.size(), 1u) << "the second slash arrived";
    EXPECT_FALSE(flying(0).visible);
}

TEST_F(OrvaneTest, ATechniqueDestroysOnlyTheSlashesOnTheirWayOnTheScreen) {
    auto b = orvane(5);
    stepping = true;
    toVolley();
    techniquePlays = true;
    EXPECT_EQ(technique(b->EffectNowNumGet()), 0) << "still at their homes, off the screen";
    // Above 0 and no further right than 640 puts the first slash on the screen while the two
    // behind it are not yet there.
    ASSERT_TRUE(tickUntil([&] { return flying(0).y > 0 && flying(0).x <= 640; }));
    EXPECT_EQ(technique(b->EffectNowNumGet()), 1);
    EXPECT_EQ(b->EffectSkillDeleteDitection(3), false) << "no such slash";
    ASSERT_TRUE(tickUntil([&] { return flying(2).y > 0 && flying(2).x <= 640; }));
    // The second slash set off before the third, so both are on the screen now; with the one
    // destroyed earlier that makes three, and the count falls to 0.
    EXPECT_EQ(technique(b->EffectNowNumGet()), 2);
    EXPECT_EQ(b->m_iEffectNum, 0);
    stepping = false;
    ASSERT_TRUE(tickUntil([&] { return b->m_bMoveFlag; }));
    EXPECT_TRUE(hurts.empty());
}

TEST_F(OrvaneTest, AfterDefeatGetDamageIsWordNine) {
    auto b = orvane({"1,0,1"});
    playMove();
    b->m_bWinFlag = true;
    stepping = true;
    ASSERT_TRUE(tickUntil([&] { return b->m_bConfrontFlag; }));
    // Counting the parameters from 0, 28 is at index 9.
    EXPECT_EQ(b->GetDamage(), 28);
}

TEST_F(OrvaneTest, ItsSlashesGoWithItFromTheScene) {
    auto b = orvane(5);
    stepping = true;
    toVolley();
    // Copied so that the checks after ObjDelete do not go through the boss's own member.
    auto slashes = b->m_mcFlySlash;
    ticks(10);
    driverScope.clear();
    scene->removeChild(*boss);
    boss->ObjDelete();  // without EffectRemoveChild
    for (const auto& s : slashes) EXPECT_EQ(s->parent(), nullptr);
    Point at{slashes[0]->x, slashes[0]->y};
    // The first flight lasts 24 frames and 10 have passed, so a flight still running would move
    // the slash within these 30.
    ticks(30);
    EXPECT_EQ(slashes[0]->x, at.x) << "nothing of it runs on";
    EXPECT_EQ(slashes[0]->y, at.y);
    boss.reset();
}

}  // namespace
}  // namespace tesk::testing
