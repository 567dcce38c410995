// Screenshots of headless runs, as a user or a script asks for them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test runs the built program through a shell, keeps its exit status and error text here,
// then checks them along with the files the run left behind.
struct Outcome {
    int status;
    std::string err;
};

class ScreenshotRun : public ::testing::Test {
protected:
    // The process id and test name keep test processes that run side by side out of each other's
    // folders.
    fs::path dir = fs::temp_directory_path() / ("tesk-shots-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void TearDown() override { fs::remove_all(dir); }

    // The shell splits `args`, so one string can carry several options. Only stderr is captured;
    // stdout goes wherever the test's own goes.
    Outcome tesk(const std::string& args) {
        // The shell opens the redirect before it starts the program, so the folder must exist by
        // then.
        fs::create_directories(dir);
        auto errFile = dir / "stderr.txt";
        std::string cmd = std::string(TESK_BINARY_DIR "/tesk --headless ") + args + " 2>" + errFile.string();
        int raw = std::system(cmd.c_str());
        std::ifstream in(errFile);
        std::stringstream ss;
        ss << in.rdbuf();
        fs::remove(errFile);
        // The raw value is a wait status, not the exit code: on Linux, exit code 2 arrives as 512.
        // Anything but a normal exit, including a failed `system` call, becomes -1.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ss.str()};
    }
    // A set, so the order in which the folder is listed doesn't matter. Throws if `where` doesn't
    // exist.
    std::set<std::string> pictures(const fs::path& where) {
        std::set<std::string> names;
        for (auto& e : fs::directory_iterator(where)) names.insert(e.path().filename().string());
        return names;
    }
};

// The width and height a PNG file declares.
std::pair<int, int> pngSize(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // Zeroed, so a missing or very short file fails the signature check below and gives {0, 0}.
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    // PNG numbers are big-endian: bytes 0, 0, 1, 104 make 256 + 104 = 360.
    auto word = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
    if (std::string(reinterpret_cast<char*>(head) + 1, 3) != "PNG") return {0, 0};
    // The 8-byte signature, chunk length and chunk type come first, which puts the width at byte
    // 16 and the height at 20.
    return {word(16), word(20)};
}

TEST_F(ScreenshotRun, WritesTheFramesAskedForNamedByFrame) {
    auto out = dir / "shots";
    // Of 12 frames, every fifth gives 5 and 10, and the list adds 1 and 7.
    auto r = tesk("--frames 12 --shot-at 1,7 --shot-every 5 --device 360x640 --out " + out.string());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(pictures(out), (std::set<std::string>{"frame_000001.png", "frame_000005.png", "frame_000007.png",
                                                    "frame_000010.png"}));
    EXPECT_EQ(pngSize(out / "frame_000001.png"), std::make_pair(360, 640));
}

// Found at start, before a frame is played: no run ends late for want of a picture.
TEST_F(ScreenshotRun, WrongScreenshotOptionsAreNamedWithExitCode2) {
    struct Case {
        std::string args, says;
    };
    fs::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the file is complete before any
    // run starts.
    std::ofstream(dir / "a-file") << "not a folder";
    const Case cases[] = {
        {"--shot-at 1", "need --out"},
        {"--shot-at 0 --out x", "--shot-at"},
        {"--shot-at 1,,2 --out x", "--shot-at"},
        {"--shot-every 0 --out x", "--shot-every"},
        {"--frames 5 --shot-at 6 --out x", "--shot-at 6"},
        {"--shot-at 1801 --out x", "--shot-at 1801"},  // past a headless run's own 1800 frames
        {"--frames 3 --shot-at 2 --out " + (dir / "a-file").string(), "a-file"},
        {"--frames 3 --shot-at 2 --out " + (dir / "a-file" / "shots").string(), "a-file"},
        {"--frames 3 --shot-at 2 --out /proc", "--out /proc"},  // not even root writes there
        {"--device 720", "WxH"},
        {"--device 0x100", "--device width"},
        {"--device 100x5000", "4096"},
    };
    for (auto& c : cases) {
        auto r = tesk(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
    }
    // `x` is relative, and the runs inherit this test's working directory, so it would show up
    // here.
    EXPECT_FALSE(fs::exists("x")) << "a refused run makes no folder";
}

}  // namespace
