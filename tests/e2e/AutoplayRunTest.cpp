// `tesk --headless --autoplay`: the bot plays from fresh saves through the same input path as a
// player, stage after stage, and each training game; the same seed gives the same run; modes it
// does not know are refused.
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TeskRun.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::tesk::testing::TeskRun;

bool comboWon(const TeskRun& r, const std::string& game) {
    auto kills = r.comboKills(game);
    return std::any_of(kills.begin(), kills.end(), [](int k) { return k > 0; });
}

class AutoplayRunTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("tesk-autoplay-e2e-" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // A run on saves of its own (fresh the first time), writing its trace.
    TeskRun tesk(const std::string& name, const std::string& args) {
        return ::tesk::testing::runTesk(dir / "saves", dir / name, args);
    }
};

TEST_F(AutoplayRunTest, FromFreshSavesItClearsStageOneAndMovesOnToStageTwo) {
    TeskRun r = tesk("first", "--autoplay --frames 5600");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.values("stage"), ElementsAre("1 Easy story", "2 Easy story"));
    EXPECT_THAT(r.values("answer"), ::testing::Contains("terms policy")) << "the terms accepted on the way";
    auto roots = r.values("root");
    EXPECT_NE(std::find(roots.begin(), roots.end(), "loop"), roots.end());
    EXPECT_GT(r.values("defeat").size(), 20u) << "the wave was cut, not waited out";
    EXPECT_EQ(r.values("result").size(), 1u);
    EXPECT_THAT(r.out, HasSubstr("autoplay: battle 1: ")) << "each battle's pace is printed";
    EXPECT_THAT(r.out, HasSubstr("times real time"));
}

TEST_F(AutoplayRunTest, TheSameSeedGivesTheSameRun) {
    TeskRun a = tesk("a", "--autoplay --frames 1500 --seed 7");
    fs::remove_all(dir / "saves");
    TeskRun b = tesk("b", "--autoplay --frames 1500 --seed 7");
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_FALSE(a.values("spawn").empty());
    EXPECT_EQ(a.trace, b.trace);
}

TEST_F(AutoplayRunTest, StoryOnEasyIsPlayedFromStageOneToFiveAndTheRunEndsByItself) {
    TeskRun r = tesk("story", "--autoplay=story:Easy");
    ASSERT_EQ(r.status, 0) << r.err;
    // A continue after a fall enters the same stage again.
    auto stages = r.values("stage");
    stages.erase(std::unique(stages.begin(), stages.end()), stages.end());
    EXPECT_THAT(stages,
                ElementsAre("1 Easy story", "2 Easy story", "3 Easy story", "4 Easy story", "5 Easy story"));
    auto roots = r.values("root");
    ASSERT_GE(roots.size(), 2u);
    EXPECT_EQ(roots[roots.size() - 2], "story_end");
    EXPECT_EQ(roots.back(), "title") << "back at the title the bot has played its mode";
    for (const char* game : {"rengeki", "iai", "shingan"})
        EXPECT_TRUE(comboWon(r, game)) << "no " << game << " combo chance of the battle scored a kill";
}

TEST_F(AutoplayRunTest, EachTrainingGameIsWonAndTheRunLeavesThroughThePauseMenu) {
    for (const char* game : {"rengeki", "iai", "shingan"}) {
        TeskRun r = tesk(std::string("training-") + game, std::string("--autoplay=training:") + game);
        ASSERT_EQ(r.status, 0) << game << ": " << r.err;
        // Three games played to their end, and the fourth left through the menu as it begins.
        EXPECT_EQ(r.values("combo_start").size(), 4u) << game;
        EXPECT_EQ(r.comboKills(game).size(), 4u) << game;
        EXPECT_TRUE(comboWon(r, game)) << game << " was never won";
        auto roots = r.values("root");
        ASSERT_GE(roots.size(), 3u);
        EXPECT_THAT(std::vector<std::string>(roots.end() - 3, roots.end()), ElementsAre("treaning", "init", "title"))
            << game;
    }
}

TEST_F(AutoplayRunTest, GivenFramesToFillItPlaysItsModeAgainEachTimeItIsBackAtTheTitle) {
    TeskRun r = tesk("again", "--autoplay=endless:1 --frames 3000");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.values("stage"), ElementsAre("1 Easy endless", "1 Easy endless", "1 Easy endless"));
    EXPECT_THAT(r.values("continue"), ElementsAre("no", "no"));
}

// The bosses of stages 3 and 5 throw blades and flying slashes that hurt whatever they reach: the
// bot cuts them on the way, so on the harder data it reaches the story end without once falling.
TEST_F(AutoplayRunTest, OnNormalAndHardTheBossesProjectilesAreCutAndTheStoryEndIsReachedWithoutAFall) {
    for (const char* difficulty : {"Normal", "Hard"}) {
        fs::remove_all(dir / "saves");
        TeskRun r = tesk(difficulty, std::string("--autoplay=story:") + difficulty);
        ASSERT_EQ(r.status, 0) << difficulty << ": " << r.err;
        EXPECT_TRUE(r.values("gameover").empty()) << difficulty;
        EXPECT_EQ(r.values("boss_win").size(), 5u) << difficulty;
        auto roots = r.values("root");
        EXPECT_NE(std::find(roots.begin(), roots.end(), "story_end"), roots.end()) << difficulty;
        // No hurt lands while a volley is out: from a projectile move to the next move.
        std::string stage, volley;
        for (const auto& line : r.lines()) {
            if (line.subject == "stage") stage = line.value.substr(0, line.value.find(' '));
            if (line.subject == "boss_move") {
                const std::string& m = line.value;
                bool projectiles = (stage == "3" && (m == "7" || m == "8")) || (stage == "5" && (m == "3" || m == "4" || m == "5"));
                volley = projectiles ? "stage " + stage + " move " + m : "";
            }
            if (line.subject == "boss_win" || line.subject == "battle") volley.clear();
            EXPECT_FALSE(line.subject == "hurt" && !volley.empty())
                << difficulty << ": hurt at frame " << line.frame << " during " << volley;
        }
    }
}

TEST_F(AutoplayRunTest, ModesItDoesNotKnowAreRefused) {
    for (const char* mode : {"training:kendo", "training", "story:Medium", "arcade", "endless:0", "endless:x"}) {
        TeskRun r = tesk(std::string("refused-") + std::to_string(std::hash<std::string>{}(mode)), std::string("--autoplay=") + mode);
        EXPECT_EQ(r.status, 2) << mode;
        EXPECT_THAT(r.err, HasSubstr(mode));
    }
}

}  // namespace
