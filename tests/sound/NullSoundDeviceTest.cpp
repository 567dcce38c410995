/*
 * Drives the silent sound device with runtime ticks instead of a clock, so channel positions and
 * ends come out exact. Three ticks make 100 ms. Each test plays from a small library of names and
 * lengths, mostly sets an end handler, advances the ticks and then looks at the channel, the count
 * of ends or the device's records. A natural end takes two steps: one tick sees it, the next calls
 * the handler.
 */
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/sound/NullSoundDevice.h"

namespace tesk {
namespace {

class NullSoundTest : public testing::RuntimeTest {
protected:
    static SoundLibrary library() {
        SoundLibrary lib;
        lib.add({"bg_0", "", 1000});
        lib.add({"se_3", "", 100});
        return lib;
    }
    // Built while the fixture is constructed, so the runtime must already exist then; making it in
    // a SetUp would be too late.
    NullSoundDevice device{*rt, library()};
    int ends = 0;
};

TEST_F(NullSoundTest, NaturalEndIsReportedBetweenTicksAndStopNeverReportsOne) {
    auto ended = device.play("se_3");
    auto stopped = device.play("bg_0");
    ended->setOnEnd([this] { ++ends; });
    stopped->setOnEnd([this] { ++ends; });
    ticks(3);  // 100 ms: the end is seen now and delivered next tick
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(ended->playing());
    ticks(1);
    EXPECT_EQ(ends, 1);
    stopped->stop();
    // 60 ticks are 2 s, twice the length of bg_0, so an end that stop failed to cancel would have
    // shown up by now.
    ticks(60);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(device.records().back().kind, SoundRecord::Kind::Stop);
}

TEST_F(NullSoundTest, StopAfterTheEndWasSeenCancelsItsDelivery) {
    auto channel = device.play("se_3");
    channel->setOnEnd([this] { ++ends; });
    ticks(3);
    // Falls between the tick that saw the end and the one that would call the handler.
    channel->stop();
    ticks(2);
    EXPECT_EQ(ends, 0);
}

TEST_F(NullSoundTest, PositionAdvancesFromTheOffsetAndStaysAfterStop) {
    auto channel = device.play("bg_0", 250);
    ticks(9);  // 300 ms
    EXPECT_DOUBLE_EQ(channel->positionMs(), 550);
    channel->stop();
    ticks(9);
    EXPECT_DOUBLE_EQ(channel->positionMs(), 550);
    EXPECT_EQ(device.records().front(), (SoundRecord{SoundRecord::Kind::Play, 0, "bg_0", 250, 0}));
    // The tick and position are those of the stop, 9 and 250 + 300 = 550; the nine ticks after it
    // change neither.
    EXPECT_EQ(device.records().back(), (SoundRecord{SoundRecord::Kind::Stop, 9, "bg_0", 550}));
}

TEST_F(NullSoundTest, LoopsRestartFromTheOffset) {
    auto channel = device.play("se_3", 40, 3);  // 60 ms a pass, 180 ms in all
    channel->setOnEnd([this] { ++ends; });
    ticks(3);  // 100 ms: second pass, 40 ms in
    // 100 ms less the first pass of 60 leaves 40 ms, counted from the offset: 40 + 40 = 80.
    EXPECT_DOUBLE_EQ(channel->positionMs(), 80);
    ticks(3);
    EXPECT_FALSE(channel->playing());
    // 200 ms have gone by, more than the 180 of all passes, and the position rests at the sound's
    // length.
    EXPECT_DOUBLE_EQ(channel->positionMs(), 100);
    ticks(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(NullSoundTest, APlayFromTheEndEndsAtOnce) {
    auto channel = device.play("bg_0", 1000);
    channel->setOnEnd([this] { ++ends; });
    ticks(2);
    EXPECT_EQ(ends, 1);
    EXPECT_DOUBLE_EQ(channel->positionMs(), 1000);
}

TEST_F(NullSoundTest, MixerVolumeAppliesToPlayingAndLaterChannels) {
    auto playing = device.play("bg_0");
    device.setVolume(0.25);
    EXPECT_DOUBLE_EQ(playing->volume(), 0.25);
    EXPECT_DOUBLE_EQ(device.play("se_3")->volume(), 0.25);
    // Out of range on purpose: the volume is limited to 1, and the record holds the limited value.
    device.setVolume(7);
    EXPECT_DOUBLE_EQ(playing->volume(), 1);
    EXPECT_EQ(device.records().back(), (SoundRecord{SoundRecord::Kind::Volume, 0, "", 1}));
}

TEST_F(NullSoundTest, MissingSoundPlaysSilenceThatNeverEndsAndIsReportedOnce) {
    ::testing::internal::CaptureStderr();
    auto first = device.play("se_99");
    auto second = device.play("se_99");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("\"se_99\""), std::string::npos);
    // The first and last occurrence coincide, so two plays gave a single message.
    EXPECT_EQ(err.find("se_99"), err.rfind("se_99"));
    first->setOnEnd([this] { ++ends; });
    ticks(300);
    EXPECT_TRUE(first->playing());
    EXPECT_EQ(ends, 0);
}

TEST_F(NullSoundTest, EndHandlerMayPlayTheNextLoop) {
    std::shared_ptr<SoundChannel> channel;
    // The handler captures itself by reference and is set again on each new channel, so it has to
    // stay in scope while ticks run.
    std::function<void()> again = [&] {
        ++ends;
        channel = device.play("se_3");
        channel->setOnEnd(again);
    };
    channel = device.play("se_3");
    channel->setOnEnd(again);
    ticks(12);
    EXPECT_EQ(ends, 3);  // each pass is seen ending 3 ticks after it starts and restarts on the next
}

}  // namespace
}  // namespace tesk
