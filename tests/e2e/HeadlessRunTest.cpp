// The tesk program run headless, as a user or a script would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "PrivateDataFolder.h"

namespace {

namespace fs = std::filesystem;

// `status` is the program's exit code, or -1 if it did not exit normally; `err` is all it wrote to
// stderr.
struct Run {
    int status;
    std::string err;
};

// The process id in the folder name keeps test processes running side by side apart. Within one
// process the tests share the folder, so two that use the same name use the same file.
fs::path scratch(const std::string& name) {
    auto dir = fs::temp_directory_path() / ("tesk-e2e-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir / name;
}

// `args` reaches the shell unquoted, so callers do their own quoting: `--input ''` passes an empty
// argument. Each call overwrites the same stderr.txt, which is why its text is read into the
// result before returning.
Run tesk(const std::string& args) {
    auto errFile = scratch("stderr.txt");
    std::string cmd = std::string(TESK_BINARY_DIR "/tesk ") + args + " 2>" + errFile.string();
    int raw = std::system(cmd.c_str());
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ss.str()};
}

// A file that cannot be opened gives an empty string, not an error.
std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The last frame a run drew, told by the screenshots asked of it: `shots` holds frame_NNNNNN.png.
long long lastShot(const fs::path& shots) {
    long long last = 0;
    // Skips the six characters of "frame_": frame_000090.png has the stem frame_000090, which
    // leaves 000090 and so 90.
    for (auto& f : fs::directory_iterator(shots)) last = std::max(last, std::stoll(f.path().stem().string().substr(6)));
    return last;
}

TEST(HeadlessRun, RunsTheGivenFramesAndExits) {
    auto shots = scratch("frames");
    // Screenshots left from before would count towards `lastShot`.
    fs::remove_all(shots);
    auto r = tesk("--headless --frames 90 --shot-every 30 --out " + shots.string());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lastShot(shots), 90);
}

TEST(HeadlessRun, ScriptedExitEndsTheRunEarly) {
    auto input = scratch("exit.txt"), trace = scratch("exit.trace"), shots = scratch("exit-frames");
    fs::remove_all(shots);
    std::ofstream(input) << "2 press 10 10\n2 release 10 10\n5 exit\n";
    // The frame limit is far beyond the scripted exit at 5, so only the script can end the run
    // this soon. Shots are asked for at 5, 6 and 600: the first must exist, and one at 6 would
    // show the run going a frame too far.
    auto r = tesk("--headless --frames 100000 --input " + input.string() + " --trace " + trace.string() +
                  " --shot-at 5,6,600 --out " + shots.string());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lastShot(shots), 5);
    std::istringstream lines(slurp(trace));
    int traced = 0;
    // `stoll` stops at the first space, so it reads just the frame number that begins each trace
    // line. An empty trace would skip this loop, hence the count checked after it.
    for (std::string line; std::getline(lines, line); ++traced) EXPECT_LE(std::stoll(line), 5) << line;
    EXPECT_GT(traced, 0);
}

TEST(HeadlessRun, BadArgumentsAreNamedWithExitCode2) {
    struct Case {
        std::string args, says;
    };
    // Writes a file and returns its path, so a case can create its input inside its own argument
    // string. All of these files exist before the first run starts.
    auto script = [](const std::string& name, const std::string& text) {
        auto path = scratch(name);
        std::ofstream(path) << text;
        return path.string();
    };
    // A plain file, used below both as the save folder itself and as the parent of one.
    auto aFile = script("a-file.txt", "");
    const Case cases[] = {
        {"--headless --frames many", "--frames"},
        {"--headless --frames +5", "--frames"},
        {"--headless --bogus", "--bogus"},
        {"--headless --device +720x+1280", "--device"},
        {"--headless --device ' 720x1280'", "--device"},
        {"--headless --input /nonexistent/tesk-input", "/nonexistent/tesk-input"},
        {"--headless --input ''", "--input"},
        {"--headless --input " + fs::temp_directory_path().string(), "folder"},
        {"--headless --input /dev/zero", "larger than"},
        {"--headless --input " + script("bad.txt", "1 press\n"), "line 1"},
        {"--headless --input " + script("glued.txt", "5back\n"), "line 1"},
        {"--headless --input " + script("backward.txt", "9 back\n5 back\n"), "line 2"},
        {"--headless --input " + script("binary.txt", std::string(100000, '\x07')), "line 1"},
        {"--headless --trace /nonexistent/dir/trace.txt", "trace"},
        {"--headless --package /nonexistent/tesk-package", "--package"},
        {"--headless --save-dir " + aFile, "--save-dir"},
        {"--headless --save-dir " + aFile + "/saves", "--save-dir"},
    };
    for (auto& c : cases) {
        auto r = tesk(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
        // The binary script is 100000 bytes long, so a message that quoted its line would break
        // this limit.
        EXPECT_LT(r.err.size(), 2000u) << c.args << ": a short message, not the input echoed";
    }
}

// The README's own input example runs as it stands, comments after actions included.
TEST(HeadlessRun, TheDocumentedInputRuns) {
    auto input = scratch("readme.txt");
    std::ofstream(input) << "# frame action\n12 press 320 480\n13 move 400 480\n14 release 400 480\n"
                            "20 back          # the hardware back key\n30 focus out     # the app loses focus\n"
                            "40 focus in\n50 exit\n";
    auto r = tesk("--headless --frames 60 --input " + input.string());
    EXPECT_EQ(r.status, 0) << r.err;
}

// A trace that stops being written ends the run as a failure, said once.
TEST(HeadlessRun, ATraceThatCannotBeWrittenFailsTheRun) {
    // /dev/full can be opened, but writes to it fail for lack of space. The run therefore starts
    // and ends with 1, unlike the trace path in a nonexistent folder, which is a bad argument and
    // ends with 2.
    auto r = tesk("--headless --frames 60 --trace /dev/full");
    EXPECT_EQ(r.status, 1) << r.err;
    const std::string message = "cannot write the trace file /dev/full";
    auto said = r.err.find(message);
    // Must stop the test here: `npos + 1` wraps to 0, and the search below would then find nothing
    // and pass.
    ASSERT_NE(said, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(message, said + 1), std::string::npos) << r.err;
}

TEST(HeadlessRun, SameSeedSameTrace) {
    // Two first runs: each on saves of its own, or the second would find the first one's.
    auto a = scratch("a.trace"), b = scratch("b.trace");
    std::string saves = " --save-dir " + tesk::testing::PrivateDataFolder::current() + "/saves-";
    ASSERT_EQ(tesk("--headless --frames 60 --seed 7 --trace " + a.string() + saves + "a").status, 0);
    ASSERT_EQ(tesk("--headless --frames 60 --seed 7 --trace " + b.string() + saves + "b").status, 0);
    // Two missing traces would both read as empty and compare equal.
    EXPECT_TRUE(fs::exists(a));
    EXPECT_EQ(slurp(a), slurp(b));
}

}  // namespace
