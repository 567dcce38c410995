// `tesk --headless --autoplay`: the bot plays from fresh saves through the same input path as a
// player, stage after stage, and each training game; the same seed gives the same run; modes it
// does not know are refused.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AutoplayRunTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("tesk-autoplay-e2e-" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }

    struct Run {
        int status = -1;
        std::string out, err, trace;
        // The values of one subject's lines, in order.
        std::vector<std::string> values(const std::string& subject) const {
            std::vector<std::string> v;
            std::istringstream in(trace);
            for (std::string line; std::getline(in, line);) {
                auto a = line.find(' '), b = line.find(' ', a + 1);
                if (line.substr(a + 1, b - a - 1) == subject) v.push_back(b == std::string::npos ? "" : line.substr(b + 1));
            }
            return v;
        }
        // The kill counts of the combo games of one kind that ended (`combo_end <game> <kills> <score>`).
        std::vector<int> comboKills(const std::string& game) const {
            std::vector<int> kills;
            for (const auto& v : values("combo_end")) {
                std::istringstream in(v);
                std::string name;
                int k = -1;
                if (in >> name >> k && name == game) kills.push_back(k);
            }
            return kills;
        }
        bool comboWon(const std::string& game) const {
            auto kills = comboKills(game);
            return std::any_of(kills.begin(), kills.end(), [](int k) { return k > 0; });
        }
    };
    static std::string slurp(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // A run on saves of its own (fresh the first time), writing its trace.
    Run tesk(const std::string& name, const std::string& args) {
        fs::create_directories(dir / name);
        auto saves = dir / "saves", trace = dir / name / "trace", out = dir / name / "out", err = dir / name / "err";
        std::string cmd = std::string(TESK_BINARY_DIR "/tesk --headless --save-dir ") + saves.string() + " --trace " +
                          trace.string() + " " + args + " >" + out.string() + " 2>" + err.string();
        int raw = std::system(cmd.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err), slurp(trace)};
    }
};

TEST_F(AutoplayRunTest, FromFreshSavesItClearsStageOneAndMovesOnToStageTwo) {
    Run r = tesk("first", "--autoplay --frames 5600");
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
    Run a = tesk("a", "--autoplay --frames 1500 --seed 7");
    fs::remove_all(dir / "saves");
    Run b = tesk("b", "--autoplay --frames 1500 --seed 7");
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_FALSE(a.values("spawn").empty());
    EXPECT_EQ(a.trace, b.trace);
}

TEST_F(AutoplayRunTest, StoryOnEasyIsPlayedFromStageOneToFiveAndTheRunEndsByItself) {
    Run r = tesk("story", "--autoplay=story:Easy");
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
        EXPECT_TRUE(r.comboWon(game)) << "no " << game << " combo chance of the battle scored a kill";
}

TEST_F(AutoplayRunTest, EachTrainingGameIsWonAndTheRunLeavesThroughThePauseMenu) {
    for (const char* game : {"rengeki", "iai", "shingan"}) {
        Run r = tesk(std::string("training-") + game, std::string("--autoplay=training:") + game);
        ASSERT_EQ(r.status, 0) << game << ": " << r.err;
        // Three games played to their end, and the fourth left through the menu as it begins.
        EXPECT_EQ(r.values("combo_start").size(), 4u) << game;
        EXPECT_EQ(r.comboKills(game).size(), 4u) << game;
        EXPECT_TRUE(r.comboWon(game)) << game << " was never won";
        auto roots = r.values("root");
        ASSERT_GE(roots.size(), 3u);
        EXPECT_THAT(std::vector<std::string>(roots.end() - 3, roots.end()), ElementsAre("treaning", "init", "title"))
            << game;
    }
}

TEST_F(AutoplayRunTest, ModesItDoesNotKnowAreRefused) {
    for (const char* mode : {"training:kendo", "training", "story:Medium", "arcade"}) {
        Run r = tesk(std::string("refused-") + std::to_string(std::hash<std::string>{}(mode)), std::string("--autoplay=") + mode);
        EXPECT_EQ(r.status, 2) << mode;
        EXPECT_THAT(r.err, HasSubstr(mode));
    }
}

}  // namespace
