/*
 * Loads the shipped sounds, reporting each problem on stderr without stopping, and hands the
 * library to the device that fits the run.
 */
#include "app/Sound.h"

#include <cstdio>
#include <exception>

#include "platform/Paths.h"
#include "platform/sound/NullSoundDevice.h"
#include "platform/sound/SdlSoundDevice.h"

namespace tesk {

std::unique_ptr<SoundDevice> makeSoundDevice(Runtime& rt, bool headless) {
    SoundLibrary sounds;
    for (auto& err : sounds.loadFolder(shippedFolder("assets/sounds"))) std::fprintf(stderr, "tesk: %s\n", err.c_str());
    if (!headless) {
        try {
            // The library is not moved here: if this constructor throws, the null device below
            // still needs it.
            return std::make_unique<SdlSoundDevice>(rt, sounds);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "tesk: %s; playing without sound\n", e.what());
        }
    }
    return std::make_unique<NullSoundDevice>(rt, std::move(sounds));
}

}  // namespace tesk
