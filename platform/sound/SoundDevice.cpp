/*
 * Keeps the current sound device and hands out channels for named sounds. Playing looks the name
 * up in the library, lets the backend start it and then gives the channel the mixer volume. The
 * device remembers its channels through weak references only, and prunes them as it goes. A ticker
 * registered with the runtime drives the backend's poll.
 */
#include "platform/sound/SoundDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "platform/Callback.h"
#include "platform/Runtime.h"

namespace tesk {

namespace {
SoundDevice* g_device = nullptr;
}  // namespace

struct SoundDevice::Ticker {
    Callback callback;
};

// Devices nest: each remembers the one it displaced and puts it back when destroyed, so the newest
// must be destroyed first.
SoundDevice::SoundDevice(Runtime& runtime, SoundLibrary library)
    : runtime_(runtime), library_(std::move(library)), ticker_(std::make_unique<Ticker>()) {
    ticker_->callback = Callback([this] { poll(); });
    runtime_.addTicker(ticker_->callback);
    previous_ = g_device;
    g_device = this;
}

SoundDevice::~SoundDevice() {
    // The runtime may already be gone or replaced by another, so the ticker is removed only while
    // the device's own runtime is the current one.
    if (Runtime::exists() && &Runtime::current() == &runtime_) runtime_.removeTicker(ticker_->callback);
    g_device = previous_;
}

SoundDevice& SoundDevice::current() {
    if (!g_device) throw std::logic_error("no sound device: create a tesk::NullSoundDevice or SdlSoundDevice first");
    return *g_device;
}

bool SoundDevice::exists() { return g_device != nullptr; }

std::shared_ptr<SoundChannel> SoundDevice::play(const std::string& name, double startMs, int loops) {
    const SoundLibrary::Entry* entry = library_.find(name);
    SoundLibrary::Entry silence;
    if (!entry) {
        // insert() reports true only for a name not seen before, which keeps a repeated miss from
        // flooding stderr.
        if (reported_.insert(name).second) std::fprintf(stderr, "tesk: missing sound \"%s\", playing silence\n", name.c_str());
        // Endless, so that a game loop restarting on the end does not spin.
        silence = {name, "", std::numeric_limits<double>::infinity()};
        entry = &silence;
    }
    auto channel = start(*entry, startMs, loops);
    channel->setVolume(volume_);
    // Pruning on every play keeps the list from growing with finished sounds.
    std::erase_if(channels_, [](const auto& w) {
        auto c = w.lock();
        return !c || !c->playing();
    });
    channels_.push_back(channel);
    return channel;
}

std::vector<std::shared_ptr<SoundChannel>> SoundDevice::playingChannels() {
    std::vector<std::shared_ptr<SoundChannel>> out;
    // Collects and prunes in one pass: a live channel is moved to the result, and its weak entry
    // stays.
    std::erase_if(channels_, [&](const auto& w) {
        auto c = w.lock();
        if (!c || !c->playing()) return true;
        out.push_back(std::move(c));
        return false;
    });
    return out;
}

void SoundDevice::setVolume(double volume) {
    // NaN would pass through clamp unchanged, so it is turned into silence first.
    volume_ = std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 1.0);
    onVolume(volume_);
    for (auto& c : playingChannels()) c->setVolume(volume_);
}

}  // namespace tesk
