// The meat carrier (mc_moffin_object) from corner to corner: the one meat drop, the cut window, the knock-back,
// contact, pause, and its single delete event at the end of its flight.
#include <gtest/gtest.h>

#include "EnemyFixture.h"

namespace tesk::testing {
namespace {

// Follows the carrier through its 3 s arc and the ways it can be interrupted. Its flight runs by
// itself once the first step has built it, but the meat request is a flag that the driven step
// must see, so an undriven carrier yields no meat. Its delete event marks the end of a flight and
// not a contact.
class Moffin : public EnemyFixture {
protected:
    std::shared_ptr<EnemyBase> spawnAt(int entry) { return spawnKind(4, entry, 0, 5); }
};

// The percent passed in was 5 but reads back as 0. Frames count from the first step: the meat
// comes on frame 36 (tick 37), the lowest point on frame 45 and the event on frame 90 (tick 91).
TEST_F(Moffin, UntouchedItDropsOneMeatAndLeavesAtThreeSeconds) {
    auto m = spawnAt(2);
    EXPECT_LT(m->scaleX, 0) << "from the left it faces right";
    EXPECT_TRUE(m->m_bHitFlag && m->m_bDamage) << "cuttable and harmful from the start";
    EXPECT_DOUBLE_EQ(m->GetPercent(), 0);
    EXPECT_EQ(m->GetSumScore(), 0);
    EXPECT_EQ(m->GetSubDamage(), 0);
    contactChecks = false;
    ticks(1 + 35);
    EXPECT_EQ(meatSignals, 0);
    EXPECT_TRUE(m->m_bHitFlag);
    ticks(1);  // 1.2 s after the first step
    EXPECT_EQ(meatSignals, 1);
    EXPECT_FALSE(m->m_bHitFlag) << "no longer cuttable";
    EXPECT_EQ(m->currentLabel(), "finish");
    ticks(9);
    EXPECT_EQ(meatSignals, 1) << "the signal stands for one step only";
    EXPECT_NEAR(m->y, 370, 0.01) << "lowest at 1.5 s";
    ticks(44);
    EXPECT_TRUE(deletes.empty());
    ticks(1);  // 3 s
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_FALSE(deletes[0]);
    EXPECT_GT(m->x, 640) << "off the screen (the battle still shows it on its free frames)";
    EXPECT_NEAR(m->y, 0, 0.01);
}

// The last 3 s run past the time the first flight would have ended, so a count still at 1 shows
// that the cut replaced it.
TEST_F(Moffin, CutEarlyItIsKnockedBackWithoutDroppingMeat) {
    Global::G_TESK_ATTACK = 0;  // its life is 0: any cut kills it
    auto m = spawnAt(8);
    contactChecks = false;
    seconds(0.5);
    ASSERT_TRUE(cut(*m));
    EXPECT_EQ(m->currentLabel(), "delete");
    EXPECT_TRUE(m->m_bDamage) << "in play while it flies back";
    seconds(1.2);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_FALSE(deletes[0]);
    EXPECT_NEAR(m->x, 740, 0.01);
    EXPECT_NEAR(m->rotation, 180, 0.01);
    EXPECT_FALSE(m->visible);
    seconds(3);
    EXPECT_EQ(meatSignals, 0);
    EXPECT_EQ(deletes.size(), 1u);
}

// The target is moved under the early part of the arc, and the loop stops at 36 ticks, one short
// of the meat. After the contact the flight goes on by itself to its finish label and its one
// event.
TEST_F(Moffin, StruckTheHeroItFliesOnAndReportsAtTheEnd) {
    target->x = 140;  // where the swoop passes before the drop
    target->y = 280;
    auto m = spawnAt(2);
    int frames = 0;
    while (contacts == 0 && frames++ < 36) ticks(1);
    ASSERT_EQ(contacts, 1);
    EXPECT_EQ(m->currentLabel(), "delete");
    EXPECT_TRUE(deletes.empty()) << "its contact sends nothing";
    seconds(3);
    EXPECT_EQ(meatSignals, 0) << "the battle no longer drives it";
    EXPECT_EQ(m->currentLabel(), "finish");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_FALSE(deletes[0]);
}

// The pausing tick brings the flight to frame 30, and the first free tick only restarts it. Frame
// 36 then falls on free tick 7 and frame 90 on free tick 61, which is why 6 + 2 + 52 ticks still
// show no event.
TEST_F(Moffin, APauseDelaysTheMeatAndTheEnd) {
    auto m = spawnAt(8);
    contactChecks = false;
    seconds(1.0);
    paused = true;
    seconds(2);
    EXPECT_EQ(meatSignals, 0);
    paused = false;
    seconds(0.2);
    EXPECT_EQ(meatSignals, 0);
    ticks(2);
    EXPECT_EQ(meatSignals, 1) << "0.2 s of free play after the pause";
    ticks(52);
    EXPECT_TRUE(deletes.empty());
    ticks(1);
    EXPECT_EQ(deletes.size(), 1u) << "the arc ends 2 s late";
}

// TweenStop must leave the carrier cuttable here, unlike an axe or item. The 4 s outlast the arc,
// so an event sent after removal would be seen.
TEST_F(Moffin, TakenOffTheSceneItReportsNothing) {
    auto m = spawnAt(2);
    seconds(0.5);
    undrive(*m);
    m->TweenStop();  // the base's: nothing
    EXPECT_TRUE(m->m_bHitFlag);
    scene->removeChild(*m);
    seconds(4);
    EXPECT_TRUE(deletes.empty());
}

}  // namespace
}  // namespace tesk::testing
