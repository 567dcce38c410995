// The tesk program run headless, as a user or a script would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "PrivateDataFolder.h"

namespace {

namespace fs = std::filesystem;

struct Run {
    int status;
    std::string err;
};

fs::path scratch(const std::string& name) {
    auto dir = fs::temp_directory_path() / ("tesk-e2e-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir / name;
}

Run tesk(const std::string& args) {
    auto errFile = scratch("stderr.txt");
    std::string cmd = std::string(TESK_BINARY_DIR "/tesk ") + args + " 2>" + errFile.string();
    int raw = std::system(cmd.c_str());
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ss.str()};
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(HeadlessRun, RunsTheGivenFramesAndExits) {
    auto r = tesk("--headless --frames 90");
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(HeadlessRun, ScriptedExitEndsTheRunEarly) {
    auto input = scratch("exit.txt");
    std::ofstream(input) << "2 press 10 10\n2 release 10 10\n5 exit\n";
    auto r = tesk("--headless --frames 100000 --input " + input.string());
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(HeadlessRun, BadArgumentsAreNamedWithExitCode2) {
    struct Case {
        std::string args, says;
    };
    auto badInput = scratch("bad.txt");
    std::ofstream(badInput) << "1 press\n";
    const Case cases[] = {
        {"--headless --frames many", "--frames"},
        {"--headless --bogus", "--bogus"},
        {"--headless --input /nonexistent/tesk-input", "/nonexistent/tesk-input"},
        {"--headless --input " + badInput.string(), "line 1"},
        {"--headless --trace /nonexistent/dir/trace.txt", "trace"},
    };
    for (auto& c : cases) {
        auto r = tesk(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
    }
}

TEST(HeadlessRun, SameSeedSameTrace) {
    // Two first runs: each on saves of its own, or the second would find the first one's.
    auto a = scratch("a.trace"), b = scratch("b.trace");
    std::string saves = " --save-dir " + tesk::testing::PrivateDataFolder::current() + "/saves-";
    ASSERT_EQ(tesk("--headless --frames 60 --seed 7 --trace " + a.string() + saves + "a").status, 0);
    ASSERT_EQ(tesk("--headless --frames 60 --seed 7 --trace " + b.string() + saves + "b").status, 0);
    EXPECT_TRUE(fs::exists(a));
    EXPECT_EQ(slurp(a), slurp(b));
}

}  // namespace
