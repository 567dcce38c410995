// The battle's combo chance: earned at the threshold, the wave cleared and frozen, the wind-up, the
// title cut-in, the game drawn with the battle's score, the score taken back and the wave resumed to
// its end; the way back to the title while the chance runs. The games end by themselves at time-up.
#include <gmock/gmock.h>

#include "BattleFixture.h"
#include "battle/ComboChoice.h"
#include "combo/ComboBase.h"
#include "combo/mc_combo_cutin.h"
#include "core/tables/OtherParam.h"
#include "core/trophy/TrophyParam.h"

namespace tesk::testing {
namespace {

using ::testing::ElementsAre;

class ComboHandOff : public BattleFixture {
protected:
    template <class T>
    std::shared_ptr<T> onHost() const {
        for (auto& c : host()->children())
            if (auto t = std::dynamic_pointer_cast<T>(c)) return t;
        return nullptr;
    }
    void cutAt(Point p) { swipe({{p.x, p.y + 80}, {p.x, p.y + 10}, {p.x, p.y}}); }
    // Two posts on one line to cut, and the last row far off: the clearing takes it away, which ends
    // the wave, so the boss part follows the game.
    const std::vector<Row> twoAndAFarOne = {{0, 8, 30, 1, 30}, {0, 8, 20, 0, 30}, {0, 2, 80, 0, 40}};
    // The chance earned on `twoAndAFarOne`: the two posts cut, a kill on each of two frames.
    void earnOnTwoAndAFarOne() {
        begin(twoAndAFarOne, 2);
        cutAt({320, 300});
        ticks(1);
        cutAt({320, 200});
    }
    // Enters the stage with the threshold at `threshold` and the wave running.
    void begin(const std::vector<Row>& rows, int threshold) {
        enterStage(rows);
        Global::G_COMBO_START_NUM = threshold;
        startWave();
        ticks(3);
    }
    // From the earned chance to the game: the wind-up ends, the cut-in waits and is pressed away.
    std::shared_ptr<ComboBase> untilGame() {
        std::shared_ptr<mc_combo_cutin> cutin;
        for (int i = 0; i < 200 && !cutin; ++i) {
            ticks(1);
            cutin = onHost<mc_combo_cutin>();
        }
        if (!cutin) return nullptr;
        for (int i = 0; i < 60 && cutin->currentFrame() != mc_combo_cutin::WaitFrame; ++i) ticks(1);
        ticks(1);
        tap(320, 480);
        return battle() ? battle()->comboGame() : nullptr;
    }
    // Lets the game play itself out (no flicks: every row passes) until it leaves the host.
    bool untilGameEnds(const std::shared_ptr<ComboBase>& game) {
        for (int i = 0; i < 1500 && game->parent(); ++i) ticks(1);
        return game->parent() == nullptr;
    }
};

TEST_F(ComboHandOff, TheThresholdKillEarnsTheChanceTheWaveClearsAndTheHeroWindsUp) {
    // Rows 0 and 1 are cut; row 2 stands far off, row 3 spawns later.
    begin({{0, 8, 30, 1, 10}, {0, 8, 20, 0, 10}, {0, 2, 80, 0, 40}, {0, 14, 20, 120, 40}}, 2);
    auto far = member(2);
    cutAt({320, 300});
    ticks(1);
    cutAt({320, 200});  // the kill on its first frame, the clearing on its second
    EXPECT_EQ(numbers().m_combo_num, 2);
    EXPECT_EQ(far->parent(), nullptr) << "what could still be cut is taken off";
    EXPECT_EQ(member(2), nullptr);
    ASSERT_NE(member(1), nullptr) << "a member flying off stays";
    EXPECT_EQ(Global::G_MAIN_STATE, Global::G_ENEMY_MODE);
    ticks(1);  // the wind-up
    EXPECT_EQ(Global::G_MAIN_STATE, Global::G_COMBO_MODE);
    EXPECT_EQ(hero()->currentLabel(), "skill");
    EXPECT_TRUE(host()->getChildByName("black_alpha")->visible);
    EXPECT_EQ(battle()->comboResumeRow(), 2) << "100 - (10 + 10) <= 80 first at row 1";
    EXPECT_EQ(battle()->spawned(), 2);
    EXPECT_THAT(traced("battle"), ElementsAre("start", "enemy", "combo"));
}

TEST_F(ComboHandOff, TheGameGetsTheBattleScoreAndHandsItBackUncappedThenTheWaveEnds) {
    earnOnTwoAndAFarOne();
    int before = numbers().m_score_num;
    auto game = untilGame();
    ASSERT_NE(game, nullptr);
    const char* kinds[] = {"", "rengeki", "iai", "shingan"};
    ASSERT_TRUE(Global::COMBO_NUM >= 1 && Global::COMBO_NUM <= 3);
    EXPECT_EQ(game->kindName(), kinds[Global::COMBO_NUM]);
    EXPECT_EQ(Global::G_COMOBO_NUMBER, Global::COMBO_NUM);
    EXPECT_EQ(game->ScoreGetter(), before);
    EXPECT_EQ(host()->getChildIndex(*game), host()->getChildIndex(*hero()) + 1);
    EXPECT_EQ(TrophyParam::T_SUCCESS_ARR[TrophyParam::T_FIRST_COMBO_CAHANCE], 1);
    EXPECT_THAT(traced("combo_start"), ElementsAre(game->kindName()));
    ASSERT_TRUE(untilGameEnds(game));
    EXPECT_EQ(numbers().m_score_num, game->ScoreGetter());
    EXPECT_FALSE(host()->getChildByName("black_alpha")->visible);
    EXPECT_EQ(hero()->currentLabel(), "stand");
    EXPECT_THAT(traced("combo_end"), ElementsAre(game->kindName() + " 0 " + std::to_string(game->ScoreGetter())));
    EXPECT_EQ(Global::G_MAIN_STATE, Global::G_BOSS_MODE) << "the wave ended with the clearing";
}

TEST_F(ComboHandOff, AWaveWhoseLastRowLeftPlayDuringTheChanceEndsAfterTheGame) {
    // The third kill earns the chance; the three fly off, and leave play, while it runs.
    begin({{0, 8, 50, 1, 50}, {0, 8, 40, 0, 20}, {0, 8, 30, 0, 10}}, 3);
    for (double y : {500, 400, 300}) {
        cutAt({320, y});
        ticks(1);
    }
    auto game = untilGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(battle()->comboResumeRow(), 3) << "no row is spawned again";
    EXPECT_FALSE(member(2)->m_bDamage) << "the last row has left play";
    ASSERT_TRUE(untilGameEnds(game));
    ticks(3);
    EXPECT_NE(Global::G_MAIN_STATE, Global::G_ENEMY_MODE);
    EXPECT_TRUE(Global::G_MOFFIN_DELETE);
}

TEST_F(ComboHandOff, ScoreAboveTheCapIsTakenBackAsItIs) {
    Global::G_MIN_SCORE = 9'999'000;
    begin(twoAndAFarOne, 2);
    // A bonus for no kills, whichever game is drawn.
    OtherParam::COMBO_RENGEKI_PARAM_ARR.setRow(8, {0, 4, 5000, 0});
    OtherParam::COMBO_IAI_PARAM_ARR.setRow(6, {0, 4, 5000});
    OtherParam::COMBO_SHINGAN_PARAM_ARR.setRow(8, {0, 4, 5000});
    cutAt({320, 300});
    ticks(1);
    cutAt({320, 200});
    auto game = untilGame();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(untilGameEnds(game));
    EXPECT_GT(game->ScoreGetter(), 9'999'999);
    EXPECT_EQ(numbers().m_score_num, game->ScoreGetter());
}

TEST_F(ComboHandOff, TheWaveResumesAtItsRowAfterTheGameAndNoSecondChanceComes) {
    // Shares of 10; rows 0 to 5 are cut (gauge 40), the chance comes with the sixth kill.
    const int entries[] = {2, 3, 7, 9, 11, 13};  // x = 40 x entry
    std::vector<Row> rows;
    for (int r = 0; r < 6; ++r) rows.push_back({0, entries[r], 20, r == 0 ? 1 : 0, 10});
    for (int r = 6; r < 10; ++r) rows.push_back({0, entries[r - 6], 40, r == 6 ? 100 : 0, 10});
    begin(rows, 6);
    for (int r = 0; r < 6; ++r) {
        cutAt({40.0 * entries[r], 200});
        ticks(r < 5 ? 1 : 0);
    }
    ASSERT_EQ(numbers().m_combo_num, 6);
    ASSERT_EQ(numbers().m_enemy_num, 40);
    auto game = untilGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(battle()->comboResumeRow(), 6);
    ASSERT_TRUE(untilGameEnds(game));
    EXPECT_EQ(battle()->spawned(), 6);
    for (int i = 0; i < 150 && battle()->spawned() < 10; ++i) ticks(1);
    EXPECT_EQ(battle()->spawned(), 10) << "rows 6 to 9 follow, their delays counted anew";
    ASSERT_NE(member(6), nullptr);
    EXPECT_EQ(member(6)->parent(), host().get());
    // The combo climbs past the threshold again: no second chance in this battle.
    for (int r = 6; r < 10; ++r) {
        cutAt({40.0 * entries[r - 6], 400});
        ticks(1);
    }
    ASSERT_GE(numbers().m_combo_num, 4);
    ticks(30);
    EXPECT_EQ(onHost<mc_combo_cutin>(), nullptr);
    EXPECT_EQ(traced("combo_start").size(), 1u);
}

TEST_F(ComboHandOff, AMemberKeptFromBeforeTheChanceIsStillDrivenWhenItsRowSpawnsAgain) {
    // Two posts and a tough one on one line; the tough one recoils from its cut while the chance starts.
    begin({{0, 8, 50, 1, 30}, {0, 8, 40, 0, 30}, {8, 8, 30, 0, 40}}, 2);
    cutAt({320, 500});
    ticks(1);
    auto tough = member(2);
    cutAt({320, 300});
    ASSERT_EQ(tough->recoils, 1);
    cutAt({320, 400});
    auto game = untilGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(tough->parent(), host().get()) << "a recoiling member stays, frozen";
    EXPECT_FALSE(tough->visible);
    int moves = tough->moves;
    ASSERT_TRUE(untilGameEnds(game));
    ticks(5);
    ASSERT_NE(member(2), nullptr);
    EXPECT_NE(member(2), tough) << "its row spawns again";
    EXPECT_GT(tough->moves, moves + 3) << "and the one from before is still driven";
    EXPECT_TRUE(tough->visible);
    // It can still be cut down.
    for (int i = 0; i < 3 && tough->parent() && !tough->exiting; ++i) {
        cutAt({320, 300});
        ticks(TestMember::RecoilFrames + 1);
    }
    EXPECT_TRUE(tough->exiting);
}

TEST_F(ComboHandOff, ItemsTakenWhileTheGameRunsKeepTheirScore) {
    earnOnTwoAndAFarOne();
    auto game = untilGame();
    ASSERT_NE(game, nullptr);
    int start = numbers().m_score_num;
    // What an item taken now adds to the battle's own count.
    const_cast<BattleRules&>(numbers()).funcScoreSum(600);
    int item = numbers().m_score_num - start;
    ASSERT_TRUE(untilGameEnds(game));
    EXPECT_EQ(numbers().m_score_num, game->ScoreGetter() + item);
}

TEST_F(ComboHandOff, LeavingForTheTitleDuringTheCutInEndsTheBattle) {
    earnOnTwoAndAFarOne();
    std::shared_ptr<mc_combo_cutin> cutin;
    for (int i = 0; i < 200 && !cutin; ++i) {
        ticks(1);
        cutin = onHost<mc_combo_cutin>();
    }
    ASSERT_NE(cutin, nullptr);
    Global::G_MENU_BACK_FLAG = true;
    ticks(1);
    EXPECT_EQ(cutin->parent(), nullptr);
    EXPECT_EQ(Global::G_MAIN_STATE, GameMain::TornDown);
    EXPECT_FALSE(Global::G_MENU_BACK_FLAG);
    EXPECT_TRUE(runUntil(RootScene::TITLE, 30));
}

// Rengeki sees the flag and leaves first, and the battle's main loop tears down on the next frame;
// the other games are taken off by the battle itself.
TEST_F(ComboHandOff, LeavingForTheTitleDuringTheGameEndsTheBattle) {
    earnOnTwoAndAFarOne();
    auto game = untilGame();
    ASSERT_NE(game, nullptr);
    ticks(5);
    Global::G_MENU_BACK_FLAG = true;
    ticks(2);
    EXPECT_EQ(game->parent(), nullptr);
    EXPECT_EQ(Global::G_MAIN_STATE, GameMain::TornDown);
    EXPECT_FALSE(Global::G_MENU_BACK_FLAG);
    EXPECT_EQ(traced("combo_end").size(), 1u);
    int score = game->ScoreGetter();
    ASSERT_TRUE(runUntil(RootScene::TITLE, 30));
    ticks(100);
    EXPECT_EQ(game->ScoreGetter(), score) << "nothing of the game runs afterwards";
}

TEST(ComboChoiceDraw, NoChanceOffersTheGameOfTheChanceBefore) {
    Global::reset();
    Random random(3);
    std::set<int> seen;
    int previous = Global::G_COMOBO_NUMBER;
    for (int i = 0; i < 60; ++i) {
        int kind = ComboChoice::draw(random);
        EXPECT_NE(kind, previous);
        EXPECT_EQ(Global::G_COMOBO_NUMBER, kind);
        EXPECT_TRUE(kind >= 1 && kind <= 3);
        seen.insert(kind);
        previous = kind;
    }
    EXPECT_EQ(seen.size(), 3u);
    Global::reset();
}

}  // namespace
}  // namespace tesk::testing
