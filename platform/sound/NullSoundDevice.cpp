/*
 * Plays nothing but keeps time for its channels on the runtime's virtual clock and logs what
 * happens to them. start makes a channel and logs the play, poll ends the channels whose time has
 * run out, and halt logs a stop. Channels hold the Shared block weakly, so one that outlives the
 * device reports zero elapsed time and logs nothing.
 */
#include "platform/sound/NullSoundDevice.h"

#include "platform/Runtime.h"

namespace tesk {

namespace {

class NullChannel : public SoundChannel {
public:
    // The start time comes from Runtime::current() but elapsedMs reads the device's runtime, so
    // both must be the same one.
    NullChannel(const SoundLibrary::Entry& sound, double startMs, int loops,
                std::weak_ptr<NullSoundDevice::Shared> shared)
        : SoundChannel(sound.name, sound.lengthMs, startMs, loops),
          shared_(std::move(shared)),
          startedUnits_(Runtime::current().nowUnits()) {}

    bool due() const { return elapsedMs() >= totalMs(); }

protected:
    double elapsedMs() const override {
        auto shared = shared_.lock();
        if (!shared) return 0;
        // Subtracts in whole units and converts last, so no rounding builds up from tick to tick.
        return static_cast<double>(shared->runtime->nowUnits() - startedUnits_) / Runtime::UnitsPerMs;
    }
    void halt() override {
        if (auto shared = shared_.lock())
            shared->records.push_back({SoundRecord::Kind::Stop, shared->runtime->frame(), sound(), positionMs()});
    }

private:
    std::weak_ptr<NullSoundDevice::Shared> shared_;
    long long startedUnits_;  // virtual-clock units, so that lengths in whole ms end on the exact tick
};

}  // namespace

NullSoundDevice::NullSoundDevice(Runtime& runtime, SoundLibrary library)
    : SoundDevice(runtime, std::move(library)), shared_(std::make_shared<Shared>(Shared{&runtime, {}})) {}

std::shared_ptr<SoundChannel> NullSoundDevice::start(const SoundLibrary::Entry& sound, double startMs, int loops) {
    auto channel = std::make_shared<NullChannel>(sound, startMs, loops, shared_);
    shared_->records.push_back({SoundRecord::Kind::Play, shared_->runtime->frame(), sound.name, startMs, loops});
    return channel;
}

void NullSoundDevice::onVolume(double volume) {
    shared_->records.push_back({SoundRecord::Kind::Volume, shared_->runtime->frame(), "", volume});
}

void NullSoundDevice::poll() {
    for (auto& channel : playingChannels()) {
        auto& c = static_cast<NullChannel&>(*channel);
        if (!c.due()) continue;
        // finish comes first, so the position logged next is the finished channel's.
        finish(c);
        shared_->records.push_back({SoundRecord::Kind::End, shared_->runtime->frame(), c.sound(), c.positionMs()});
    }
}

}  // namespace tesk
