// The move cycle every boss shares, on a scripted boss whose moves end as soon as they start: which
// pattern row comes next and which phase it belongs to, by the thresholds and the boss's life.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossFixture.h"

namespace tesk::testing {
namespace {

// Motion id 1 is an instant move; every other id is unknown and ends the move at once too, unplayed.
class ScriptedBoss : public BossBase {
public:
    ScriptedBoss(std::shared_ptr<MovieClip> hero, const BossData& data)
        : BossBase("test_scripted_boss", std::move(hero), data, values()) {}
    std::vector<int> rows;

private:
    static BossValues values() {
        BossValues v;
        v.stage = 1;
        return v;
    }
    bool StartMotion(int motionId) override {
        if (motionId != 1) return false;
        rows.push_back(m_iMotion);
        m_bMoveFlag = false;
        onMoveComp();
        return true;
    }
    void DamageBackMotion() override { onMoveComp(); }
};

class MoveCycleTest : public BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        define("test_scripted_boss", R"({"frames": 4, "labels": {"stand": 1, "move": 2}})");
    }
    std::shared_ptr<ScriptedBoss> scripted(const std::vector<int>& thresholds, int life) {
        std::vector<std::string> pattern;
        for (int t : thresholds) pattern.push_back("1,0," + std::to_string(t));
        auto b = make<ScriptedBoss>(data(std::to_string(life) + ",10,1,2,3,4", pattern));
        b->StartMoton();
        return b;
    }
};

TEST_F(MoveCycleTest, NextRowAndPhaseByThresholdAndLife) {
    struct Case {
        const char* what;
        std::vector<int> thresholds;
        int life;
        std::vector<int> rows;  // the rows played, one a frame
        int phase;              // the phase at the end
    } cases[] = {
        {"one threshold: every row, the last one too", {1, 1, 1}, 100, {0, 1, 2, 0, 1, 2}, 1},
        {"life above the first threshold: the first phase loops", {90, 90, 1, 1}, 100, {0, 1, 0, 1, 0}, 1},
        {"life below it: the next phase at the first move end", {90, 90, 90, 1, 1, 1}, 80, {0, 3, 4, 3, 4, 3}, 2},
        {"a last phase of one row repeats it", {90, 90, 1}, 80, {0, 2, 2, 2}, 2},
        {"below two thresholds: one phase a move end", {90, 90, 45, 45, 1, 1}, 10, {0, 2, 4, 4, 4}, 3},
        {"a one-row phase before the last never reaches it", {90, 45, 1, 1}, 40, {0, 1, 1, 1, 1}, 2},
        {"a phase with no next phase does not run past the end", {50, 50, 50}, 40, {0, 1, 2, 0, 1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto b = scripted(c.thresholds, c.life);
        ticks(static_cast<int>(c.rows.size()) + 1);
        std::vector<int> played(b->rows.begin(), b->rows.begin() + std::min(b->rows.size(), c.rows.size()));
        EXPECT_EQ(played, c.rows);
        EXPECT_EQ(b->phase(), c.phase);
        dropBoss();
    }
}

TEST_F(MoveCycleTest, LifeFallingDuringAPhasesLastRowWrapsToItsFirstRowBeforeTheChange) {
    auto b = scripted({90, 90, 45, 45, 1, 1}, 100);
    ticks(1);  // row 0; row 1, the phase's last, is next
    b->NowSetBossLife(80);
    ticks(4);
    ASSERT_GE(b->rows.size(), 5u);
    EXPECT_EQ(std::vector<int>(b->rows.begin(), b->rows.begin() + 5), (std::vector<int>{0, 1, 0, 2, 3}));
}

TEST_F(MoveCycleTest, UnknownMotionsAndAnEmptyPatternEndTheMoveWithoutPlayingAnything) {
    auto b = make<ScriptedBoss>(data("100,10,1,2,3,4", {"9,0,1", "1,0,1"}));
    b->StartMoton();
    ticks(4);
    // Row 0 is skipped each time, row 1 plays on the frame after.
    EXPECT_EQ(b->rows, (std::vector<int>{1, 1}));
    driverScope.clear();
    auto idle = make<ScriptedBoss>(data("100,10,1,2,3,4", {}));
    idle->StartMoton();
    ticks(3);
    EXPECT_TRUE(idle->rows.empty());
    EXPECT_EQ(idle->motionRow(), 0);
}

TEST_F(MoveCycleTest, TheWinFlagTurnsTheNextMoveEndIntoTheConfrontation) {
    auto b = scripted({1, 1}, 100);
    ticks(2);
    b->m_bWinFlag = true;
    ticks(2);
    EXPECT_TRUE(b->m_bConfrontFlag);
    EXPECT_FALSE(b->m_bWinFlag);
    EXPECT_FALSE(b->m_bMoveFlag);
    EXPECT_EQ(b->GetDamage(), 4);  // word 5 of the row
    auto count = b->rows.size();
    ticks(5);
    EXPECT_EQ(b->rows.size(), count);
}

TEST_F(MoveCycleTest, ABossMadeWithLifeZeroAndTheWinFlagAsksForTheConfrontationAtItsFirstStep) {
    auto b = make<ScriptedBoss>(data("100,10,1,2,3,4", {"1,0,1"}));
    b->NowSetBossLife(0);
    b->m_bWinFlag = true;
    b->StartMoton();
    ticks(2);
    EXPECT_TRUE(b->m_bConfrontFlag);
    EXPECT_TRUE(b->rows.empty());
}

TEST_F(MoveCycleTest, RowsThatAreNotWholeNumbersAreSkippedNamingTheFileAndRow) {
    Global::G_DIFFICULTY_STRING = "Normal";
    ::testing::internal::CaptureStderr();
    auto b = make<ScriptedBoss>(data("100,10,1,2,3,4", {"1,0,90", "1,5", "1,x,90", "1,0,-3", "1,0,1"}));
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(b->patternLength(), 2);
    EXPECT_NE(err.find("bossdata/Stage1_Boss_Normal_Pattern.bin: row 2 skipped"), std::string::npos) << err;
    EXPECT_NE(err.find("row 3 skipped"), std::string::npos) << err;
    EXPECT_NE(err.find("row 4 skipped"), std::string::npos) << err;

    // A parameter row too short for the boss leaves it without parameters rather than reading past it.
    ::testing::internal::CaptureStderr();
    auto shortRow = std::make_shared<ScriptedBoss>(hero, data("100,10", {"1,0,1"}));
    err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(shortRow->GetBossLife(), 0);
    EXPECT_NE(err.find("bossdata/Stage1_Boss_Param.bin: row 2 skipped"), std::string::npos) << err;
}

}  // namespace
}  // namespace tesk::testing
