// The stage-1 boss on the virtual clock: each motion id's telegraph, window and damage, its hits, its
// "escape" flight and the charge punch's guard.
#include <gtest/gtest.h>

#include <cmath>

#include "BossFixture.h"
#include "bosses/mc_Vaxo_object.h"
#include "core/tables/SoundParam.h"

namespace tesk::testing {
namespace {

constexpr const char* VaxoParams = "120,100,30,40,90,50";  // life, score, kicks 30 and 40, punch 90, confront 50
// Used in the pattern and in the expected length of a pass: 6 frames of delay and 15 of movement
// make 21.
constexpr int Delay = 6;

class VaxoTest : public BossTest {
protected:
    // A boss that plays `motion` over and over, started as after its talk cut-in (side right).
    std::shared_ptr<mc_Vaxo_object> vaxo(const std::string& pattern) {
        // A single entry is the whole pattern, so the same motion comes round again after each
        // move.
        return fight<mc_Vaxo_object>(VaxoParams, {pattern});
    }
    std::shared_ptr<mc_Vaxo_object> vaxo(int motion) { return fight<mc_Vaxo_object>(VaxoParams, only(motion, Delay)); }
};

TEST_F(VaxoTest, EveryMotionPlaysItsMoveWithItsTelegraphWindowAndDamage) {
    const double right = 640 + 500;
    // The punch's power word is 90, and its three landings share it: 30 each. The kicks land once
    // with their full word, 30 or 40.
    const ExpectedMove cases[] = {
        {1, false, 0, 0, "move", 0, 0, {}, -500, -1},
        {2, false, 0, 0, "stand", 0, 0, {}, -500, 1},
        // The kicks' window opens with their hit check, on their second frame.
        {3, true, 110, std::atan(-241.0 / 100) * 180 / M_PI, "attack4", 22, 45, {30}, -right, -1},
        {4, true, 551, 0, "attack6", 110, 132, {40}, right, -1},
        {5, true, 515, 0, "attack5", 59, 92, {30, 30, 30}, -right, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("motion " + std::to_string(c.motion));
        vaxo(c.motion);
        // Read after the boss is made and before its move, so the difference below belongs to this
        // move alone.
        int moves = played(SoundParam::SOUND_SE_NUM_BOSS_MOVE);
        auto m = playMove();
        expectMove(m, c, Delay);
        if (!c.arrow) {
            EXPECT_EQ(played(SoundParam::SOUND_SE_NUM_BOSS_MOVE), moves + 1);
            EXPECT_EQ(m.end - m.start, Delay + 15);  // the pass takes 0.5 s after its delay
        }
        dropBoss();
    }
}

TEST_F(VaxoTest, TheChargePunchHurtsOncePerContactFrame) {
    vaxo(5);
    // With the first landing as frame 0, the three hurts must come on frames 0, 2 and 4.
    auto m = playMove();
    ASSERT_EQ(m.hurts.size(), 3u);
    // The battle sees each landing on the frame after the boss raises it.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(m.hurts[i].frame - m.hurts[0].frame, static_cast<long long>(2 * i));
}

// A pause that begins on any tick of the punch holds it there: each contact still lands once.
TEST_F(VaxoTest, APauseAnywhereInTheChargePunchLandsEachContactOnce) {
    vaxo(5);
    // An undisturbed run first, to learn on which ticks the hurts arrive; the paused runs below
    // are placed by it.
    auto plain = playMove();
    ASSERT_EQ(plain.hurts.size(), 3u);
    // Starts two ticks before the first hurt, because a landing is raised a frame before the
    // battle sees it, and runs to the last hurt. With hurts on 0, 2 and 4 that makes seven
    // starting points, from -2 to 4.
    for (long long at = plain.hurts.front().frame - 2; at <= plain.hurts.back().frame; ++at) {
        SCOPED_TRACE("paused from tick " + std::to_string(at - plain.start) + " of the move");
        dropBoss();
        hurts.clear();
        vaxo(5);
        stepping = false;
        ASSERT_TRUE(tickUntil([&] { return boss->m_bMoveFlag; }));
        // The move is started by hand as soon as the boss is ready, so that the ticks before the
        // pause count from the start of the move, as in the plain run.
        boss->BossMoveOpe();
        ticks(static_cast<int>(at - plain.start));
        Global::G_PAUSE_FLAG = true;
        ticks(30);
        Global::G_PAUSE_FLAG = false;
        ASSERT_TRUE(tickUntil([&] { return boss->m_bMoveFlag; }, 600));
        // Fewer than three would mean the pause swallowed a contact; more, that a contact frame
        // held by the pause landed again.
        EXPECT_EQ(hurts.size(), 3u);
    }
}

TEST_F(VaxoTest, AKickCutInItsWindowFlashesAndFliesOffInTheEscapePose) {
    auto b = vaxo(3);
    stepping = true;
    toWindow();
    ASSERT_EQ(slash(), "full");
    // The frame the slash met; the timeline has to stay on it for all 15 frames of the flash.
    int hitFrame = b->currentFrame();
    ASSERT_TRUE(b->m_dInMc);
    EXPECT_EQ(b->m_dInMc->currentFrame(), 2);
    std::vector<bool> red;
    for (int i = 0; i < 15; ++i) {
        ticks(1);
        // Samples the tint once a frame: red on the even samples 0 to 12, seven times in all, and
        // plain on the last two.
        red.push_back(b->m_dInMc->getChildByName("mc")->colorTransform.redOffset == 150);
        EXPECT_EQ(b->currentFrame(), hitFrame) << "the timeline waits for the flash";
    }
    EXPECT_EQ(red, (std::vector<bool>{true, false, true, false, true, false, true, false, true, false, true, false,
                                      true, false, false}));
    EXPECT_EQ(b->m_dInMc->currentFrame(), 1);
    ASSERT_TRUE(tickUntil([&] { return b->currentLabel() == "escape"; }));
    auto figure = b->getChildByName("mc_damage");
    ASSERT_TRUE(figure);
    // Taken once the escape has begun, so the check at the end shows that the flight itself does
    // not move the boss to the other side.
    double side = b->sideX();
    stepping = false;
    ASSERT_TRUE(tickUntil([&] { return b->m_bMoveFlag; }, 30));
    EXPECT_NEAR(figure->x, 600, 1e-6);
    EXPECT_NEAR(figure->y, -800, 1e-6);
    EXPECT_TRUE(hurts.empty());
    EXPECT_EQ(b->sideX(), side) << "the high kick switched sides at its set-up already";
}

TEST_F(VaxoTest, TheLowKicksKnockBackSwitchesTheSide) {
    auto b = vaxo(4);
    stepping = true;
    // The side a boss from fight starts on. Uncut, the low kick ends there too, at 1140, as the
    // move table has it; cut, it must end at -1140.
    double before = 640 + 500;
    toWindow();
    ASSERT_EQ(slash(), "full");
    stepping = false;
    ASSERT_TRUE(tickUntil([&] { return b->m_bMoveFlag; }));
    EXPECT_EQ(b->sideX(), -before);
    EXPECT_TRUE(hurts.empty());
}

TEST_F(VaxoTest, ASlashOnTheWindowsLastFrameSpendsTheGuardPointAndTheKickLands) {
    auto b = vaxo(3);
    stepping = true;
    // The hit flag is still up on this frame, but the slash is answered with "spent" instead of
    // "full": it takes the guard point and does not stop the kick.
    ASSERT_TRUE(tickUntil([&] { return b->currentFrame() == 46; }));
    EXPECT_TRUE(b->m_bHitFlag);
    EXPECT_EQ(slash(), "spent");
    EXPECT_EQ(b->m_iDurability, 0);
    // A second slash on the same frame shows that the guard stops at 0 and does not go negative.
    EXPECT_EQ(slash(), "spent") << "never below 0";
    EXPECT_EQ(b->m_iDurability, 0);
    // The kick was not stopped, so its full 30 must arrive within a few frames.
    ASSERT_TRUE(tickUntil([&] { return !hurts.empty(); }, 10));
    EXPECT_EQ(hurts[0].power, 30);
}

TEST_F(VaxoTest, OneSlashOnlyGuardsTheChargePunchAndTwoStopItWithoutAKnockBack) {
    {
        auto b = vaxo(5);
        stepping = true;
        toWindow();
        ASSERT_EQ(slash(), "guard");
        // The flag is down during the flash, so a second slash cannot count until 15 frames have
        // passed.
        EXPECT_FALSE(b->m_bHitFlag);
        ticks(15);
        EXPECT_TRUE(b->m_bHitFlag) << "slashable again after the flash";
        EXPECT_EQ(b->m_dInMc->currentFrame(), 2) << "the body keeps its hurt look";
        stepping = false;
        ASSERT_TRUE(tickUntil([&] { return b->m_bMoveFlag; }));
        EXPECT_EQ(hurts.size(), 3u) << "the guarded punch still lands";
    }
    dropBoss();
    // The first half leaves three hurts behind; without this the check for none at the end would
    // fail.
    hurts.clear();
    {
        auto b = vaxo(5);
        stepping = true;
        toWindow();
        ASSERT_EQ(slash(), "guard");
        ticks(15);
        ASSERT_EQ(slash(), "full");
        bool escaped = false;
        ticks(15);
        // The second flash holds the punch for 15 frames, then the timeline goes on from the
        // resume frame and none of the contacts lands.
        EXPECT_EQ(b->currentFrame(), mc_Vaxo_object::PunchResumeFrame);
        stepping = false;
        // The label is checked on each frame until the move ends, because a short visit to
        // "escape" would be gone by then. A cut kick flies off in that pose; the punch must not.
        for (int i = 0; i < 60 && !b->m_bMoveFlag; ++i) {
            escaped |= b->currentLabel() == "escape";
            ticks(1);
        }
        EXPECT_TRUE(b->m_bMoveFlag);
        EXPECT_FALSE(escaped);
        EXPECT_TRUE(hurts.empty());
    }
}

TEST_F(VaxoTest, AfterStartMotonTheSideIsLeftAndTheFirstKicksArrowPointsLeft) {
    // Built with make instead of fight, which would put the boss on the right as after its talk;
    // here StartMoton alone sets the side, 0.
    auto b = make<mc_Vaxo_object>(data(VaxoParams, {"3,0,1"}));
    b->StartMoton();
    auto m = playMove();
    EXPECT_EQ(m.sideBefore, 0);
    EXPECT_EQ(m.arrowX, 40);
    // atan only covers -90 to 90 degrees, so an arrow pointing left needs half a turn more: about
    // 59.8 + 180 = 239.8.
    EXPECT_NEAR(m.arrowRotation, std::atan(-241.0 / -140) * 180 / M_PI + 180, 1e-9);
    EXPECT_EQ(b->scaleX, 1);
}

TEST_F(VaxoTest, TheHighKickLandsWithItsSound) {
    // The difference must be exactly one: an uncut high kick lands once.
    int landings = played(SoundParam::SOUND_SE_NUM_OBJ_SLASH_2);
    vaxo(3);
    playMove();
    EXPECT_EQ(played(SoundParam::SOUND_SE_NUM_OBJ_SLASH_2), landings + 1);
}

}  // namespace
}  // namespace tesk::testing
