#pragma once
// The sound device the game plays through: sounds looked up by name, channels, one mixer volume.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundLibrary.h"

namespace tesk {

class Runtime;

class SoundDevice {
public:
    // The newest device is the current one until it is destroyed; the runtime delivers its ends.
    SoundDevice(Runtime& runtime, SoundLibrary library);
    virtual ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    static SoundDevice& current();
    static bool exists();

    // Plays `name` from `startMs`, max(loops, 1) times. A sound the library lacks plays silence
    // (a channel that never ends) and is reported once on stderr.
    std::shared_ptr<SoundChannel> play(const std::string& name, double startMs = 0, int loops = 0);

    // The mixer volume, clamped to 0..1; it applies to everything playing and everything played later.
    void setVolume(double volume);
    double volume() const { return volume_; }

    const SoundLibrary& library() const { return library_; }

protected:
    virtual std::shared_ptr<SoundChannel> start(const SoundLibrary::Entry& sound, double startMs, int loops) = 0;
    virtual void onVolume(double) {}
    // Called once a tick (step 3): the backend reports channels that reached their end.
    virtual void poll() = 0;
    static void finish(SoundChannel& channel) { channel.finishNaturally(); }
    // Channels still playing, pruned of those that stopped or were dropped.
    std::vector<std::shared_ptr<SoundChannel>> playingChannels();

private:
    Runtime& runtime_;
    SoundLibrary library_;
    double volume_ = 1;
    std::set<std::string> reported_;
    std::vector<std::weak_ptr<SoundChannel>> channels_;
    struct Ticker;
    std::unique_ptr<Ticker> ticker_;
    SoundDevice* previous_ = nullptr;
};

// The device the game plays through (set by main or by a test creating one).
inline SoundDevice& soundDevice() { return SoundDevice::current(); }

}  // namespace tesk
