// The kind table, creation by class name, the parameter setters and the life check.
#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "core/tables/EnemyParam.h"

namespace tesk::testing {
namespace {

using EnemyContract = EnemyFixture;

// Checks the steps that turn a kind number into a ready member: the name table, the registry,
// RedSet and the values read for the difficulty. Kinds 0 and 8 share the soldier of the current
// episode, and 3, 6 and 7 share the barrel. Kinds outside the table give an empty name. The
// episode is read on each call, so changing it changes the next answer.
TEST_F(EnemyContract, KindTableNamesTheClassOfTheEpisode) {
    Global::G_STORY_EPISODES = 3;
    struct Case {
        int kind;
        const char* name;
    } cases[] = {
        {0, "mc_enemy_object3"}, {8, "mc_enemy_object3"}, {1, "mc_arrow_object"},  {2, "mc_knife_object"},
        {3, "mc_barrel_object"}, {6, "mc_barrel_object"}, {7, "mc_barrel_object"}, {4, "mc_moffin_object"},
        {5, "mc_axe_object"},    {9, ""},                 {-1, ""},
    };
    for (auto& c : cases) EXPECT_EQ(StringConvert::EnemyNameConvert(c.kind), c.name) << "kind " << c.kind;
    Global::G_STORY_EPISODES = 5;
    EXPECT_EQ(StringConvert::EnemyNameConvert(0), "mc_enemy_object5");
}

// Both members are made from the same class name; the registry is not told the kind, so RedSet,
// called after creation, has to supply the difference.
TEST_F(EnemyContract, RedFlagComesFromTheKindNotTheClass) {
    Global::G_STORY_EPISODES = 3;
    auto red = spawnKind(8, 0, 50);
    auto normal = spawnKind(0, 0, 50);
    ASSERT_TRUE(red && normal);
    EXPECT_EQ(red->className(), "mc_enemy_object3");
    EXPECT_EQ(normal->className(), "mc_enemy_object3");
    EXPECT_TRUE(red->m_bRedFlag);
    EXPECT_FALSE(normal->m_bRedFlag);
    EXPECT_EQ(red->currentLabel(), "red");
    EXPECT_EQ(normal->currentLabel(), "normal");
}

// The fixture's spawn relies on this null to give up before it uses the clip.
TEST_F(EnemyContract, UnknownClassNameMakesNothing) {
    EXPECT_EQ(EnemyRegistry::create("mc_enemy_object9", 0, 0, 0), nullptr);
    EXPECT_EQ(EnemyRegistry::create("", 0, 0, 0), nullptr);
}

// Index 1 goes with episode 2. Red reads the E_P_ arrays and normal the E_ ones, so different
// numbers in each show a mix-up at once.
TEST_F(EnemyContract, SoldierTakesItsRowForTheDifficulty) {
    EnemyParam::E_P_NORMAL_SCORE_ARY.set(1, 700);
    EnemyParam::E_P_NORMAL_ATTACK_ARY.set(1, 33);
    EnemyParam::E_P_NORMAL_LIFE_ARY.set(1, 3);
    EnemyParam::E_NORMAL_SCORE_ARY.set(1, 200);
    EnemyParam::E_NORMAL_ATTACK_ARY.set(1, 12);
    EnemyParam::E_NORMAL_LIFE_ARY.set(1, 1);
    Global::G_STORY_EPISODES = 2;
    auto red = spawnKind(8, 0, 50, 7.5);
    auto normal = spawnKind(0, 9, 50, 4);
    EXPECT_EQ(red->GetSumScore(), 700);
    EXPECT_EQ(red->GetSubDamage(), 33);
    EXPECT_DOUBLE_EQ(red->GetPercent(), 7.5);
    EXPECT_EQ(normal->GetSumScore(), 200);
    EXPECT_EQ(normal->GetSubDamage(), 12);
    // An unknown difficulty keeps what the constructor gave.
    Global::G_DIFFICULTY_STRING = "Lunatic";
    auto odd = spawnKind(0, 0, 50);
    EXPECT_EQ(odd->GetSumScore(), 100);
    EXPECT_EQ(odd->GetSubDamage(), 14);
}

// Damage adds up over calls: 12 falls to 7, then 2, then below zero on the third. A life of 0 is
// already spent, so even a hit of 0 kills.
TEST_F(EnemyContract, CutsAddUpUntilTheLifeRunsOut) {
    EnemyParam::E_NORMAL_LIFE_ARY.set(0, 12);
    auto soldier = spawnKind(0, 0, 50);
    EXPECT_FALSE(soldier->LifeChk(5));
    EXPECT_FALSE(soldier->LifeChk(5));
    EXPECT_TRUE(soldier->LifeChk(5));
    EnemyParam::E_NORMAL_LIFE_ARY.set(0, 0);
    auto weak = spawnKind(0, 0, 50);
    EXPECT_TRUE(weak->LifeChk(0));
}

}  // namespace
}  // namespace tesk::testing
