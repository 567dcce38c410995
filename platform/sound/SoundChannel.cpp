/*
 * Works out where a sound is and moves its channel out of the playing state. While it plays, the
 * position comes from the backend's elapsed time; afterwards it is read from a frozen value. The
 * end handler is not run on the spot but posted to the runtime.
 */
#include "platform/sound/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"

namespace tesk {

SoundChannel::SoundChannel(std::string sound, double lengthMs, double startMs, int loops)
    : sound_(std::move(sound)),
      lengthMs_(lengthMs),
      startMs_(std::clamp(startMs, 0.0, lengthMs)),
      plays_(std::max(loops, 1)) {}

double SoundChannel::totalMs() const { return (lengthMs_ - startMs_) * plays_; }

double SoundChannel::livePositionMs() const {
    // For a 1000 ms sound played twice from 400, the span is 600 and the total 1200, so 700 ms
    // elapsed gives 400 + 100 = 500. At 1200 the total check answers 1000, where fmod would wrap
    // back to 400.
    double span = lengthMs_ - startMs_;
    double elapsed = std::max(elapsedMs(), 0.0);
    if (span <= 0) return startMs_;
    if (elapsed >= totalMs()) return lengthMs_;
    return startMs_ + std::fmod(elapsed, span);
}

double SoundChannel::positionMs() const { return state_ == State::Playing ? livePositionMs() : frozenMs_; }

void SoundChannel::stop() {
    if (state_ == State::Stopped) return;
    bool wasPlaying = state_ == State::Playing;
    // Must come before the state change, since positionMs() reads frozenMs_ from then on.
    if (wasPlaying) frozenMs_ = livePositionMs();
    state_ = State::Stopped;
    if (wasPlaying) halt();
}

void SoundChannel::finishNaturally() {
    if (state_ != State::Playing) return;
    frozenMs_ = lengthMs_;
    state_ = State::Ended;
    Runtime::current().post([weak = weak_from_this()] {
        auto self = weak.lock();
        // A stop between the end and its delivery cancels the end.
        if (!self || self->state_ != State::Ended || !self->onEnd_) return;
        // Runs a copy, because the handler may replace or clear onEnd_ and so destroy the function
        // being run.
        auto handler = self->onEnd_;
        handler();
    });
}

}  // namespace tesk
