// The mixer backend on SDL's dummy audio driver: real time, no sound card.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "TestRuntime.h"
#include "platform/sound/SdlSoundDevice.h"
#include "platform/sound/Wav.h"

namespace tesk {
namespace {

class SdlSoundTest : public testing::RuntimeTest {
protected:
    void SetUp() override {
        // Must come before the device is made, since SDL reads the driver name when it opens the
        // audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The process id keeps test programs that run at the same time out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("tesk-sdl-sound-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        writeTone("short", 80);
        writeTone("long", 5000);
        SoundLibrary lib;
        ASSERT_TRUE(lib.loadFolder(dir.string()).empty());
        device = std::make_unique<SdlSoundDevice>(*rt, std::move(lib));
    }
    void TearDown() override {
        // The device goes before the folder, so it never outlives the files its library points to.
        device.reset();
        std::filesystem::remove_all(dir);
    }
    void writeTone(const std::string& name, int ms) {
        // At 22050 samples a second, 80 ms give 1764 samples.
        std::vector<std::int16_t> samples(static_cast<std::size_t>(22050 * ms / 1000));
        // A sawtooth that climbs from -5000 to 4800 over 50 samples, about 441 Hz.
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i % 50) * 200 - 5000);
        writeWav((dir / (name + ".wav")).string(), 22050, samples);
    }
    // Ticks in real time until `done` holds or three seconds pass.
    bool tickUntil(const std::function<bool()>& done) {
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!done()) {
            // Returns false rather than hanging, so a lost end shows up as a failed expectation in
            // the caller.
            if (std::chrono::steady_clock::now() > limit) return false;
            rt->tick();
            // The mixer plays in real time on its own, so the loop has to let time pass between
            // ticks.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    std::filesystem::path dir;
    std::unique_ptr<SdlSoundDevice> device;
};

TEST_F(SdlSoundTest, HaltIsNoEndAndANaturalEndIsReportedForItsOwnChannelOnly) {
    int stoppedEnds = 0, shortEnds = 0, laterEnds = 0;
    auto stopped = device->play("long");
    stopped->setOnEnd([&] { ++stoppedEnds; });
    stopped->stop();
    auto shortOne = device->play("short");
    shortOne->setOnEnd([&] { ++shortEnds; });
    // Let the short sound finish in the mixer before the game hears of it, then play on
    // the mixer channel it freed.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The end of the short sound is still undelivered here. If ends were matched by mixer channel
    // alone, this new sound could receive it, and laterEnds would count 1.
    auto later = device->play("long");
    later->setOnEnd([&] { ++laterEnds; });
    EXPECT_TRUE(tickUntil([&] { return shortEnds == 1; }));
    // A few more ticks give a misdirected or late end the chance to arrive before the counts are
    // checked.
    rt->run(3);
    EXPECT_EQ(stoppedEnds, 0);
    EXPECT_EQ(laterEnds, 0);
    EXPECT_TRUE(later->playing());
    later->stop();
    rt->run(3);
    EXPECT_EQ(laterEnds, 0);
    EXPECT_LT(later->positionMs(), 5000);
}

TEST_F(SdlSoundTest, AnOffsetPlayEndsAndKeepsItsPosition) {
    // 4950 leaves 50 ms to play and 5000 leaves nothing; both must still report one end.
    for (double offset : {4950.0, 5000.0}) {
        int ends = 0;
        auto channel = device->play("long", offset);
        channel->setOnEnd([&] { ++ends; });
        EXPECT_TRUE(tickUntil([&] { return ends == 1; })) << offset;
        // Exactly the sound's length, however late the tick that noticed the end came.
        EXPECT_EQ(channel->positionMs(), 5000) << offset;
    }
}

}  // namespace
}  // namespace tesk
