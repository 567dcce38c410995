#pragma once
// The window build's device: SDL2_mixer channels. Only one may exist at a time.
#include <memory>

#include "platform/sound/SoundDevice.h"

namespace tesk {

class SdlSoundDevice : public SoundDevice {
public:
    // Opens the audio device; throws std::runtime_error when it cannot.
    SdlSoundDevice(Runtime& runtime, SoundLibrary library);
    ~SdlSoundDevice() override;

    struct Mixer;

protected:
    std::shared_ptr<SoundChannel> start(const SoundLibrary::Entry& sound, double startMs, int loops) override;
    void onVolume(double volume) override;
    void poll() override;

private:
    std::shared_ptr<Mixer> mixer_;
};

}  // namespace tesk
