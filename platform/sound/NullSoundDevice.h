#pragma once
// A device without sound, on the virtual clock: channels advance with the ticks and end when
// their sound would have, and every play, stop, end and volume change is recorded.
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/SoundDevice.h"

namespace tesk {

struct SoundRecord {
    enum class Kind { Play, Stop, End, Volume };
    Kind kind;
    long long frame;
    std::string sound;  // empty for Volume
    double value;       // Play: start offset ms; Stop, End: position ms; Volume: level
    int loops = 0;      // Play only
    bool operator==(const SoundRecord&) const = default;
};

class NullSoundDevice : public SoundDevice {
public:
    NullSoundDevice(Runtime& runtime, SoundLibrary library);
    const std::vector<SoundRecord>& records() const { return shared_->records; }
    void clearRecords() { shared_->records.clear(); }

    struct Shared {
        Runtime* runtime;
        std::vector<SoundRecord> records;
    };

protected:
    std::shared_ptr<SoundChannel> start(const SoundLibrary::Entry& sound, double startMs, int loops) override;
    void onVolume(double volume) override;
    void poll() override;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace tesk
