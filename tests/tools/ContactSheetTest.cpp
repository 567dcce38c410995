// The contact-sheet tool, run as a developer runs it, on a folder of fixture clips.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FrameSample.h"
#include "PngPicture.h"
#include "services/TempFolder.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

int contactSheet(const std::string& args, const testing::TempFolder& scratch) {
    std::string cmd = TESK_BINARY_DIR "/tools/contact-sheet/contact-sheet " + args + " >" + (scratch / "stdout") +
                      " 2>" + (scratch / "stderr");
    int raw = std::system(cmd.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Three frames: red on the labelled second; a two-frame child from frame 2 on turns blue on its
// own second frame, which it reaches on the parent's third.
constexpr const char* Fixture = R"({
  "frames": 3, "labels": { "hit": 2 }, "bounds": [0, 0, 50, 50],
  "art": [ { "rect": [0, 0, 50, 50], "fill": "#ff0000", "frames": 2 } ],
  "children": [ { "name": "blink", "class": "sheet_blink", "frames": [2, 3] } ] })";
constexpr const char* Child = R"({
  "frames": 2, "art": [ { "rect": [0, 0, 50, 50], "fill": "#0000ff", "frames": 2 } ] })";

TEST(ContactSheetTool, DrawsEachFrameOfAFixtureClipIntoAPage) {
    testing::TempFolder scratch;
    scratch.put("clips/sheet_fixture.json", Fixture);
    scratch.put("clips/sheet_blink.json", Child);
    fs::create_directories(scratch / "bitmaps");
    ASSERT_EQ(contactSheet("--out " + (scratch / "out") + " --clips " + (scratch / "clips") + " --bitmaps " +
                               (scratch / "bitmaps"),
                           scratch),
              0)
        << scratch.get("stderr");
    EXPECT_EQ(scratch.get("stdout"), "2 clips on 1 pages in " + (scratch / "out") + "\n");

    // The sheet of the child comes first (names in order); the fixture's cells are on the second
    // strip: the art box of cell n (from 0) is centred at stage (58 + 104 n, 196), twice that in pixels.
    auto page = testing::readPng(scratch / "out/sheet_001.png");
    ASSERT_EQ(page.width, 1280);
    ASSERT_EQ(page.height, 1920);
    auto cell = [&](int n) { return page.at(2 * (58 + 104 * n), 2 * 196); };
    auto isGrey = [](std::array<int, 3> c) { return c[0] == c[1] && c[1] == c[2]; };
    EXPECT_TRUE(isGrey(cell(0))) << "frame 1 shows nothing but the backdrop";
    EXPECT_EQ(cell(1), (std::array<int, 3>{255, 0, 0})) << "frame 2 shows its own art";
    EXPECT_EQ(cell(2), (std::array<int, 3>{0, 0, 255})) << "frame 3 shows the child on its second frame";
    EXPECT_FALSE(fs::exists(scratch / "out/sheet_002.png"));
}

TEST(ContactSheetTool, RefusesWhatItCannotDraw) {
    testing::TempFolder scratch;
    fs::create_directories(scratch / "empty");
    struct Case {
        std::string args;
        int status;
    } cases[] = {
        {"--clips " + (scratch / "empty"), 2},                                      // no --out
        {"--out " + (scratch / "out") + " --frames 1", 2},                           // too few frames a clip
        {"--out " + (scratch / "out") + " --colour red", 2},                         // unknown option
        {"--out " + (scratch / "out") + " --clips " + (scratch / "missing"), 1},     // no such folder
        {"--out " + (scratch / "out") + " --clips " + (scratch / "empty"), 1},       // nothing to draw
    };
    for (auto& c : cases) {
        EXPECT_EQ(contactSheet(c.args, scratch), c.status) << c.args;
        EXPECT_FALSE(scratch.get("stderr").empty()) << c.args;
    }
    EXPECT_FALSE(fs::exists(scratch / "out/sheet_001.png"));
}

TEST(ContactSheetFrames, SamplesLongClipsAndKeepsTheirLabelledFrames) {
    EXPECT_EQ(sampleFrames(3, 24), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(sampleFrames(8, 8), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(sampleFrames(100, 8), (std::vector<int>{1, 2, 3, 4, 28, 52, 76, 100}));
    EXPECT_EQ(sampleFrames(100, 8, {{"boom", 60}, {"out_of_range", 200}}),
              (std::vector<int>{1, 2, 3, 4, 28, 52, 60, 76, 100}));
}

}  // namespace
}  // namespace tesk
