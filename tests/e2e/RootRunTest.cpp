// The game started headless on fresh saves: logos, terms screen, title, a story choice into the
// battle and back through the pause menu, and leaving through the exit dialog; then a second start.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct RootRun {
    int status = -1;
    std::vector<std::string> trace;  // "<frame> <subject> <value>"

    std::vector<std::string> values(const std::string& subject) const {
        std::vector<std::string> out;
        for (auto& line : trace) {
            std::istringstream in(line);
            std::string frame, s;
            in >> frame >> s;
            std::string value;
            std::getline(in, value);
            if (s == subject) out.push_back(value.empty() ? value : value.substr(1));
        }
        return out;
    }
    long long lastFrame() const { return trace.empty() ? -1 : std::stoll(trace.back()); }
};

class RootRunTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("tesk-root-e2e-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir / "saves");
    }
    void TearDown() override { fs::remove_all(dir); }

    RootRun run(const std::string& name, const std::string& input, int frames) {
        std::ofstream(dir / (name + ".input")) << input;
        auto trace = dir / (name + ".trace");
        std::string cmd = std::string(TESK_BINARY_DIR "/tesk --headless") + " --frames " + std::to_string(frames) +
                          " --save-dir " + (dir / "saves").string() + " --trace " + trace.string() + " --input " +
                          (dir / (name + ".input")).string() + " 2>" + (dir / (name + ".err")).string();
        int raw = std::system(cmd.c_str());
        RootRun r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(trace);
        for (std::string line; std::getline(in, line);) r.trace.push_back(line);
        return r;
    }
    static std::string tap(int frame, int x, int y) {
        std::ostringstream s;
        s << frame << " press " << x << " " << y << "\n" << frame << " release " << x << " " << y << "\n";
        return s.str();
    }
};

using ::testing::ElementsAre;

TEST_F(RootRunTest, FirstRunToTheBattleAndBackThenExitThenASecondStart) {
    std::string input = tap(10, 320, 480)    // skip the first logo
                        + tap(12, 320, 480)  // and the second
                        + tap(20, 189, 552)  // accept the terms
                        + tap(55, 320, 430)  // story, once the title's intro has ended
                        + tap(62, 190, 340)  // "Easy" in the story dialog
                        + tap(70, 320, 800)  // the first-play page's start button
                        + tap(95, 58, -42)   // the battle's menu button, once the stage has loaded
                        + tap(100, 320, 720) // the pause menu's way back to the title
                        + tap(110, 320, 552) // the review prompt after a game: "あとで"
                        + "115 back\n" + tap(120, 189, 535);  // "はい": leave the game
    RootRun first = run("first", input, 600);
    EXPECT_EQ(first.status, 0);
    EXPECT_THAT(first.values("root"),
                ElementsAre("invoke", "auth", "logo", "policy", "init", "title", "tuto", "story", "title"));
    EXPECT_THAT(first.values("prompt"), ElementsAre("terms", "review", "exit"));
    EXPECT_THAT(first.values("answer"), ElementsAre("terms policy", "review after", "exit yes"));
    // Made at boot, the terms accepted, the story's scores on leaving the battle, the review date,
    // and both on leaving.
    EXPECT_THAT(first.values("save"), ElementsAre("SaveScore.bin", "TrophySaveData.bin", "SaveScore.bin", "SaveScore.bin",
                                                  "SaveScore.bin", "SaveScore.bin", "TrophySaveData.bin"));
    EXPECT_THAT(first.values("battle"), ElementsAre("start", "teardown"));
    EXPECT_LT(first.lastFrame(), 130) << "the exit ended the run";
    EXPECT_TRUE(fs::exists(dir / "saves" / "SaveScore.bin"));

    RootRun second = run("second", "", 300);
    EXPECT_EQ(second.status, 0);
    EXPECT_THAT(second.values("root"), ElementsAre("invoke", "auth", "logo", "init", "title"));
    EXPECT_THAT(second.values("prompt"), ElementsAre());
}

}  // namespace
