// The whole game played headless by `--autoplay` from fresh saves: story on each difficulty from the
// title to the story end, endless until the bot lets the hero fall, each training game, each run
// repeated with its seed.
// What the runs leave in the saves is read back through the game's own save code.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TeskRun.h"
#include "services/TempFolder.h"
#include "core/Global.h"
#include "core/save/SaveDataBynary.h"
#include "core/save/TrophySaveData.h"
#include "core/trophy/TrophyParam.h"
#include "platform/services/PrivateStorage.h"
#include "platform/services/ServiceAccess.h"

namespace {

namespace fs = std::filesystem;
using namespace tesk;
using tesk::testing::TeskRun;
using ::testing::ElementsAre;

class WholeGameTest : public ::testing::Test {
protected:
    tesk::testing::TempFolder scratch;
    fs::path dir{scratch.path()};
    void TearDown() override { services::uninstallAll(); }

    // A run on the save folder `saves` (fresh the first time it is named).
    TeskRun play(const std::string& saves, const std::string& name, const std::string& args) {
        return tesk::testing::runTesk(dir / saves, dir / name, args);
    }

    // Reads both saves of a folder into Global and TrophyParam, as the game does at boot.
    void readSaves(const std::string& saves) {
        Global::reset();
        TrophyParam::reset();
        services::install(std::make_shared<PrivateStorage>((dir / saves).string()));
        ASSERT_EQ(SaveDataBynary().File().load(), SaveFile::Loaded::Sound);
        ASSERT_EQ(TrophySaveData().File().load(), SaveFile::Loaded::Sound);
    }

    static std::set<int> earnedTrophies() {
        std::set<int> out;
        for (int id = 1; id <= TrophyParam::TROPHY_COUNT; ++id)
            if (TrophyParam::T_SUCCESS_ARR[id]) out.insert(id);
        return out;
    }
};

// The trace's lines of one stage of a story run: from its first `stage` line (a continue enters it
// again) to the next stage's.
std::map<int, std::vector<TeskRun::Line>> byStage(const TeskRun& r) {
    std::map<int, std::vector<TeskRun::Line>> out;
    int stage = 0;
    for (auto& l : r.lines()) {
        if (l.subject == "stage") stage = std::stoi(l.value);
        if (stage) out[stage].push_back(l);
    }
    return out;
}

// Whether a trace line matches "subject value", where one '*' stands for any text.
bool matches(const std::string& line, const std::string& pattern) {
    auto star = pattern.find('*');
    if (star == std::string::npos) return line == pattern;
    std::string head = pattern.substr(0, star), tail = pattern.substr(star + 1);
    return line.size() >= head.size() + tail.size() && line.starts_with(head) && line.ends_with(tail);
}

// Whether lines matching `want` occur in this order among `lines`.
::testing::AssertionResult inOrder(const std::vector<TeskRun::Line>& lines, const std::vector<std::string>& want) {
    size_t next = 0;
    for (auto& l : lines)
        if (next < want.size() && matches(l.subject + " " + l.value, want[next])) ++next;
    if (next == want.size()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no \"" << want[next] << "\" after \"" << (next ? want[next - 1] : "")
                                         << "\"";
}

// The trophies a run's trace says it earned: the clear of its difficulty (and the one without a
// continue), the first combo chance, twenty kills in a combo game, each technique level set off, a
// score of 50000. A combo of 30 and the life items are not traced.
std::set<int> trophiesOf(const TeskRun& r, const std::string& difficulty) {
    std::set<int> out;
    auto roots = r.values("root");
    if (std::find(roots.begin(), roots.end(), "story_end") != roots.end()) {
        out.insert(difficulty == "Easy" ? TrophyParam::T_EASY_CLEAR
                   : difficulty == "Normal" ? TrophyParam::T_NORMAL_CLEAR
                                            : TrophyParam::T_HARD_CLEAR);
        auto continues = r.values("continue");
        if (std::find(continues.begin(), continues.end(), "yes") == continues.end())
            out.insert(TrophyParam::T_NO_CONTINUE);
    }
    if (!r.values("combo_start").empty()) out.insert(TrophyParam::T_FIRST_COMBO_CAHANCE);
    const std::map<std::string, int> twenty{{"rengeki", TrophyParam::T_RENGEKI_20_COMBO},
                                            {"iai", TrophyParam::T_IAI_20_COMBO},
                                            {"shingan", TrophyParam::T_SHINGAN_20_COMBO}};
    for (auto& [game, trophy] : twenty)
        for (int kills : r.comboKills(game))
            if (kills >= 20) out.insert(trophy);
    const int skills[] = {0, TrophyParam::T_VUSK_USE, TrophyParam::T_QUARN_USE, TrophyParam::T_ZEPHAN_USE};
    for (auto& v : r.values("skill")) out.insert(skills[std::stoi(v)]);
    for (auto& v : r.values("score"))
        if (std::stoi(v) >= 50000) out.insert(TrophyParam::T_FIVE_THOUSAND);
    return out;
}

class StoryRunTest : public WholeGameTest, public ::testing::WithParamInterface<const char*> {
protected:
    std::string difficulty() const { return GetParam(); }
    std::string args(int seed) const {
        return "--autoplay=story:" + difficulty() + " --seed " + std::to_string(seed);
    }
};

TEST_P(StoryRunTest, EveryStageIsPlayedThroughItsBossToTheStoryEnd) {
    TeskRun r = play("saves", "run", args(5));
    ASSERT_EQ(r.status, 0) << r.err;
    auto stages = byStage(r);
    ASSERT_EQ(stages.size(), 5u);
    for (auto& [stage, lines] : stages) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        EXPECT_EQ(lines.front().value, std::to_string(stage) + " " + difficulty() + " story");
        EXPECT_TRUE(inOrder(lines, {"battle enemy", "defeat *", "battle boss", "boss_win *", "battle confront",
                                    "confront *won", "battle finish", "finish success", "result *"}));
    }
    auto roots = r.values("root");
    ASSERT_GE(roots.size(), 2u);
    EXPECT_EQ(roots[roots.size() - 2], "story_end");
    EXPECT_EQ(roots.back(), "title");

    // The high score is the best the run stood at when a stage ended: its score and clear bonus.
    int best = 0;
    for (auto& v : r.values("result")) {
        auto space = v.find(' ');
        best = std::max(best, std::stoi(v.substr(0, space)) + std::stoi(v.substr(space + 1)));
    }
    readSaves("saves");
    const std::map<std::string, int*> highScores{{"Easy", &Global::G_EASY_HIGHSCORE},
                                                 {"Normal", &Global::G_NORMAL_HIGHSCORE},
                                                 {"Hard", &Global::G_HARD_HIGHSCORE}};
    for (auto& [name, score] : highScores) EXPECT_EQ(*score, name == difficulty() ? best : 0) << name;
    EXPECT_EQ(Global::G_ENDLESS_HISCORE_RANK_1, 0);

    // Every trophy the trace shows earned is kept; nothing else is, beyond the untraced two.
    auto saved = earnedTrophies(), traced = trophiesOf(r, difficulty());
    for (int id : traced) EXPECT_TRUE(saved.contains(id)) << "trophy " << id << " was earned but not kept";
    for (int id : saved)
        EXPECT_TRUE(traced.contains(id) || id == TrophyParam::T_COMBO_30 || id == TrophyParam::T_ALL_LIFE_ITEM)
            << "trophy " << id << " kept with nothing in the trace to earn it";
}

TEST_P(StoryRunTest, RepeatsWithItsSeed) {
    TeskRun a = play("saves-a", "a", args(9));
    TeskRun b = play("saves-b", "b", args(9));
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_GT(a.values("result").size(), 0u);
    EXPECT_TRUE(a.trace == b.trace) << "the two runs of one seed part";
}

INSTANTIATE_TEST_SUITE_P(Difficulties, StoryRunTest, ::testing::Values("Easy", "Normal", "Hard"),
                         [](const auto& param) { return std::string(param.param); });

// The bot lays down its blade on the stage it is told; endless has no continues, so that ends the run.
TEST_F(WholeGameTest, EndlessEndsInAGameOverOnItsThirdStageAndTheTopThreeTakeEachRun) {
    TeskRun r = play("saves", "third", "--autoplay=endless:3 --seed 5");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.values("stage"), ElementsAre("1 Easy endless", "2 Easy endless", "3 Easy endless"));
    EXPECT_EQ(r.values("result").size(), 2u);
    EXPECT_THAT(r.values("gameover"), ElementsAre("0"));
    EXPECT_THAT(r.values("continue"), ElementsAre("no"));
    EXPECT_EQ(r.values("root").back(), "title");
    ASSERT_FALSE(r.values("score").empty());
    int third = std::stoi(r.values("score").back());

    // A shorter run after it comes second.
    TeskRun first = play("saves", "first", "--autoplay=endless:1 --seed 5");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_THAT(first.values("stage"), ElementsAre("1 Easy endless"));
    int one = first.values("score").empty() ? 0 : std::stoi(first.values("score").back());
    ASSERT_LT(one, third);

    readSaves("saves");
    EXPECT_EQ(Global::G_ENDLESS_HISCORE_RANK_1, third);
    EXPECT_EQ(Global::G_ENDLESS_STAGE_NUM_RANK_1, 3);
    EXPECT_EQ(Global::G_ENDLESS_HISCORE_RANK_2, one);
    EXPECT_EQ(Global::G_ENDLESS_STAGE_NUM_RANK_2, 1);
    EXPECT_EQ(Global::G_ENDLESS_HISCORE_RANK_3, 0);
    EXPECT_EQ(Global::G_EASY_HIGHSCORE, 0) << "endless leaves the story's high scores alone";
}

TEST_F(WholeGameTest, EndlessRepeatsWithItsSeed) {
    TeskRun a = play("saves-a", "a", "--autoplay=endless:3 --seed 13");
    TeskRun b = play("saves-b", "b", "--autoplay=endless:3 --seed 13");
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_FALSE(a.values("gameover").empty());
    EXPECT_TRUE(a.trace == b.trace) << "the two runs of one seed part";
}

// Training: each game once on one save folder. The dialog marks each game played and the third
// earns the all-training trophy; twenty kills in a game earn that game's.
TEST_F(WholeGameTest, TrainingPlaysEachGameOnceAndItsTrophiesAreKept) {
    std::set<int> traced{TrophyParam::T_ALL_TREANING};
    const std::map<std::string, int> twenty{{"rengeki", TrophyParam::T_RENGEKI_20_COMBO},
                                            {"iai", TrophyParam::T_IAI_20_COMBO},
                                            {"shingan", TrophyParam::T_SHINGAN_20_COMBO}};
    for (auto& [game, trophy] : twenty) {
        SCOPED_TRACE(game);
        TeskRun r = play("saves", game, "--autoplay=training:" + game + " --seed 5");
        ASSERT_EQ(r.status, 0) << r.err;
        auto started = r.values("combo_start");
        ASSERT_FALSE(started.empty());
        EXPECT_TRUE(std::all_of(started.begin(), started.end(), [&](auto& g) { return g == game; }));
        EXPECT_TRUE(r.values("stage").empty()) << "no battle";
        EXPECT_EQ(r.values("root").back(), "title");
        auto kills = r.comboKills(game);
        if (std::any_of(kills.begin(), kills.end(), [](int k) { return k >= 20; })) traced.insert(trophy);
    }
    readSaves("saves");
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(TrophyParam::T_ALL_TREANING_CHK_ARR[slot], 1) << slot;
    EXPECT_EQ(earnedTrophies(), traced);
}

class TrainingRunTest : public WholeGameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TrainingRunTest, RepeatsWithItsSeed) {
    std::string args = std::string("--autoplay=training:") + GetParam() + " --seed 9";
    TeskRun a = play("saves-a", "a", args);
    TeskRun b = play("saves-b", "b", args);
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_FALSE(a.values("combo_end").empty());
    EXPECT_TRUE(a.trace == b.trace) << "the two runs of one seed part";
}

INSTANTIATE_TEST_SUITE_P(Games, TrainingRunTest, ::testing::Values("rengeki", "iai", "shingan"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
