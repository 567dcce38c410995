// Items: what cut barrels and the special enemy leave, flying to the hero; food heals, a coin adds
// score, the blade destroys them, and the stroke that broke a barrel passes over its fruit.
#include <gmock/gmock.h>

#include "BattleFixture.h"
#include "core/events/PauseEvents.h"
#include "core/tables/ScoreParam.h"
#include "enemies/EnemyBase.h"
#include "shell/menu/PauseProtocol.h"

namespace tesk::testing {
namespace {

using ::testing::ElementsAre;

class ItemsTest : public BattleFixture {
protected:
    std::shared_ptr<EnemyBase> item(const std::string& name) const { return host()->child<EnemyBase>(name); }
    // Kinds 3, 4, 6 and 7 are posts here: the battle tells barrels and the special enemy by kind. Each
    // wave keeps a late last row, so that it does not end (taking the items off) meanwhile.
    void cut(int row) {
        Point at{member(row)->x, member(row)->y};
        swipe({{at.x, at.y + 90}, {at.x, at.y + 5}});
    }
};

TEST_F(ItemsTest, ACutBarrelLeavesFoodThatFliesToTheHeroAndHealsHim) {
    // Two walkers hurt the hero, then a barrel comes.
    enterStage({{1, 8, 10, 1, 30}, {1, 7, 10, 0, 30}, {3, 2, 20, 60, 20}, {0, 12, 20, 120, 20}});
    startWave();
    for (int i = 0; i < 200 && traced("hurt").size() < 2; ++i) ticks(1);
    int hurt = numbers().m_life_num;
    ASSERT_EQ(hurt, 216);
    for (int i = 0; i < 100 && !member(2); ++i) ticks(1);
    cut(2);
    std::shared_ptr<EnemyBase> food;
    for (const char* name : {"pear", "apple", "orange"})
        if (auto f = item(name)) food = f;
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(host()->getChildIndex(*food), host()->getChildIndex(*hero()) + 1) << "just above the hero";
    rt->input().release(0, 0);
    for (int i = 0; i < 60 && traced("item").empty(); ++i) ticks(1);
    ASSERT_EQ(traced("item").size(), 1u);
    EXPECT_FALSE(food->visible);
    EXPECT_EQ(numbers().m_life_num, hurt + 40) << "150 life-rate units of 1000 on a 272 px bar";
}

TEST_F(ItemsTest, ACoinAddsItsScoreWithTheComboBonus) {
    ScoreParam::G_COMBO_PLUS = 20;
    enterStage({{7, 2, 20, 1, 50}, {0, 12, 20, 120, 50}});
    startWave();
    ticks(3);
    cut(0);
    ASSERT_NE(item("mc_coriv_object"), nullptr);
    rt->input().release(0, 0);
    int before = numbers().m_score_num;
    for (int i = 0; i < 60 && traced("item").empty(); ++i) ticks(1);
    EXPECT_THAT(traced("item"), ElementsAre("mc_coriv_object"));
    EXPECT_EQ(numbers().m_score_num - before, 620);
}

TEST_F(ItemsTest, TheStrokeThatBrokeABarrelPassesOverItsFruitAndTheNextCutsIt) {
    enterStage({{6, 8, 20, 1, 50}, {0, 12, 20, 120, 50}});
    startWave();
    ticks(3);
    cut(0);
    auto ball = item("onigiri");
    ASSERT_NE(ball, nullptr);
    // The same stroke, re-armed over the rice ball: it is not cut.
    rt->input().move(ball->x, ball->y);
    ticks(1);
    EXPECT_TRUE(ball->m_bHitFlag);
    rt->input().release(ball->x, ball->y);
    ticks(1);
    swipe({{ball->x + 80, ball->y}, {ball->x, ball->y}});
    EXPECT_FALSE(ball->m_bHitFlag) << "a new stroke cuts it";
    ticks(60);
    EXPECT_TRUE(traced("item").empty()) << "a cut item is never taken";
    EXPECT_EQ(numbers().m_combo_num, 1) << "and counts for no combo";
}

TEST_F(ItemsTest, CuttingTheMeatCarrierEmptiesTheGaugeAndLeavesTheCombo) {
    enterStage({{0, 2, 20, 1, 50}, {4, 8, 20, 0, 0}, {0, 12, 20, 100, 50}});
    startWave();
    ticks(3);
    cut(0);
    rt->input().release(0, 0);
    ASSERT_EQ(numbers().m_combo_num, 1);
    cut(1);
    EXPECT_EQ(numbers().m_enemy_num, 0);
    EXPECT_EQ(numbers().m_combo_num, 1);
}

TEST_F(ItemsTest, FoodReachingTheHeroWhilePausedWaitsForTheResume) {
    enterStage({{3, 8, 50, 1, 50}, {0, 12, 20, 120, 50}});
    startWave();
    ticks(3);
    cut(0);
    rt->input().release(0, 0);
    std::shared_ptr<EnemyBase> food;
    for (const char* name : {"pear", "apple", "orange"})
        if (auto f = item(name)) food = f;
    ASSERT_NE(food, nullptr);
    ticks(10);
    pause_protocol::send(*root, PauseEvents::PAUSE);
    ticks(1);  // its tween has moved once before its handler reads the flag
    Point at{food->x, food->y};
    ticks(300);
    EXPECT_EQ((Point{food->x, food->y}), at) << "its flight is frozen";
    EXPECT_TRUE(traced("item").empty());
    pause_protocol::send(*root, PauseEvents::RESUME);
    ticks(40);
    EXPECT_EQ(traced("item").size(), 1u);
}

}  // namespace
}  // namespace tesk::testing
