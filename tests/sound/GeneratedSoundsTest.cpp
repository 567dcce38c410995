// The placeholder sounds generated at build time from assets/sounds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/sound/SoundLibrary.h"
#include "platform/sound/Wav.h"

namespace tesk {
namespace {

const std::string SoundDir = std::string(TESK_BINARY_DIR) + "/assets/sounds";

// Seven fixed names plus se_0 to se_37 without 13, 14 and 21 to 24, so 32 effects and 39 names in
// all. A number skipped here is never looked up, so its sound could be absent without failing a
// test.
std::vector<std::string> gameSoundNames() {
    std::vector<std::string> names = {"bg_0", "bg_1", "bg_2", "bg_3", "bg_4", "bg_5", "ji_0"};
    for (int slot = 0; slot <= 37; ++slot)
        if (slot != 13 && slot != 14 && (slot < 21 || slot > 24)) names.push_back("se_" + std::to_string(slot));
    return names;
}

// The samples of one of our own WAV files (16-bit mono, the data chunk last).
std::vector<std::int16_t> samplesOf(const std::string& path) {
    WavInfo info = readWavInfo(path);
    // Opening at the end makes tellg give the file size. Stepping back from there by dataBytes
    // lands on the first sample, which holds only while nothing follows the data chunk.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    auto size = static_cast<std::streamoff>(in.tellg());
    in.seekg(size - static_cast<std::streamoff>(info.dataBytes));
    // Two bytes make one 16-bit sample, hence half as many elements as bytes.
    std::vector<std::int16_t> out(info.dataBytes / 2);
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(info.dataBytes));
    return out;
}

TEST(GeneratedSounds, EverySoundTheGameNamesExistsAndEachIsDistinct) {
    SoundLibrary lib;
    EXPECT_TRUE(lib.loadFolder(SoundDir).empty());
    std::map<std::vector<std::int16_t>, std::string> seen;
    for (const auto& name : gameSoundNames()) {
        const auto* entry = lib.find(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_GT(entry->lengthMs, 20) << name;
        // The samples themselves are the key, and emplace keeps the older entry on a clash, so
        // it->second names the sound that was seen first.
        auto [it, fresh] = seen.emplace(samplesOf(entry->path), name);
        EXPECT_TRUE(fresh) << name << " sounds the same as " << it->second;
    }
}

TEST(GeneratedSounds, LoopedSoundsRunFromTheirEndIntoTheirStartWithoutAClick) {
    for (const std::string name : {"bg_0", "bg_1", "bg_2", "bg_3", "bg_4", "se_35"}) {
        auto s = samplesOf(SoundDir + "/" + name + ".wav");
        ASSERT_GT(s.size(), 100u) << name;
        // At the loop point the last sample is followed directly by the first, so a large step
        // between them would be heard. The bound of 600 is about 2% of the 16-bit peak of 32767.
        EXPECT_LT(std::abs(s.front() - s.back()), 600) << name;
        EXPECT_LT(std::abs(s.back()), 600) << name;
    }
}

TEST(GeneratedSounds, ABadRecipeFailsTheBuildNamingFileAndLine) {
    // The folder name is fixed, so leftovers of an earlier run are cleared first; an old bad.wav
    // would otherwise fail the last check.
    auto dir = std::filesystem::temp_directory_path() / "tesk-sound-gen-bad";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "in");
    std::ofstream(dir / "in" / "good.recipe") << "length 0.1\ntone sine 440 for 0.1 vol 0.5\n";
    std::ofstream(dir / "in" / "bad.recipe") << "# comment\nlength 0.1\ntone sine 440 for 0.1 vol loud\n";
    std::ofstream(dir / "in" / "click.recipe") << "length 0.1\nloop\ntone square 440 for 0.05 vol 0.5 release 0\n"
                                                  "tone sine 100 at 0.05 for 0.05 vol 0.9 attack 0 release 0\n";
    // popen reads standard output only, so the error stream is merged into it.
    std::string cmd = std::string(TESK_BINARY_DIR) + "/tools/sound-gen/tesk-sound-gen " + (dir / "in").string() +
                      " " + (dir / "out").string() + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buf[512];
    while (std::fgets(buf, sizeof buf, pipe)) output += buf;
    // pclose waits for the tool to exit, so the output folder is complete when it is checked
    // below.
    int status = pclose(pipe);
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("bad.recipe:3: \"loud\" is not a number"), std::string::npos) << output;
    EXPECT_NE(output.find("click.recipe: marked loop"), std::string::npos) << output;
    // One bad recipe fails the whole run but doesn't keep the good ones from being written.
    EXPECT_TRUE(std::filesystem::exists(dir / "out" / "good.wav"));
    EXPECT_FALSE(std::filesystem::exists(dir / "out" / "bad.wav"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tesk
