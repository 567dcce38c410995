#pragma once
// One playing sound. The handle stays valid after the sound stops: its position stays readable.
#include <functional>
#include <memory>
#include <string>

namespace tesk {

class SoundChannel : public std::enable_shared_from_this<SoundChannel> {
public:
    // `lengthMs` is the whole sound's length; it plays max(loops, 1) times, each from `startMs`.
    SoundChannel(std::string sound, double lengthMs, double startMs, int loops);
    virtual ~SoundChannel() = default;
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    const std::string& sound() const { return sound_; }
    // Milliseconds from the sound's start; frozen once the channel stops or ends.
    double positionMs() const;
    bool playing() const { return state_ == State::Playing; }
    // Stops for good. A stopped channel never reports an end, not even one already under way.
    void stop();
    // The level it plays at: the mixer volume, 0 to 1.
    double volume() const { return volume_; }

    // Called once, between ticks, when the sound plays to its end; never after stop().
    // Replacing or clearing it (an empty function) is allowed at any time, inside the handler too.
    void setOnEnd(std::function<void()> handler) { onEnd_ = std::move(handler); }

protected:
    // Milliseconds of sound played since the channel started.
    virtual double elapsedMs() const = 0;
    // Silences the sound in the backend.
    virtual void halt() = 0;

    // For the device: the sound reached its end; the handler is posted to the runtime.
    void finishNaturally();
    void setVolume(double v) { volume_ = v; }
    double totalMs() const;
    friend class SoundDevice;

private:
    enum class State { Playing, Stopped, Ended };
    double livePositionMs() const;

    std::string sound_;
    double lengthMs_;
    double startMs_;
    int plays_;
    State state_ = State::Playing;
    double frozenMs_ = 0;
    double volume_ = 1;
    std::function<void()> onEnd_;
};

}  // namespace tesk
