/*
 * Keeps the due time of the next fire in clock units: start() sets it and registers the timer with
 * the runtime, and fireIfDue() moves it on and runs the callbacks. The timer must be owned by a
 * shared_ptr, as both use shared_from_this().
 */
#include "platform/Timer.h"

#include <cmath>

#include "platform/Runtime.h"

namespace tesk {

namespace {
std::size_t g_liveTimers = 0;

long long periodUnits(double ms) {
    // 10 ms become 30 units; a delay of 0 or less becomes 1, so the due time still moves forward.
    long long u = std::llround(ms * Runtime::UnitsPerMs);
    return u < 1 ? 1 : u;
}
}  // namespace

Timer::Timer(double delayMs, int repeatCount) : delayMs_(delayMs), repeatCount_(repeatCount) { ++g_liveTimers; }

Timer::~Timer() { --g_liveTimers; }

std::size_t Timer::liveCount() { return g_liveTimers; }

void Timer::start() {
    if (running_) return;
    if (repeatCount_ > 0 && count_ >= repeatCount_) count_ = 0;  // a finished timer runs again
    running_ = true;
    next_ = Runtime::current().nowUnits() + periodUnits(delayMs_);
    Runtime::current().addTimer(shared_from_this());
}

void Timer::stop() { running_ = false; }

void Timer::reset() {
    running_ = false;
    count_ = 0;
}

void Timer::setDelay(double ms) {
    delayMs_ = ms;
    if (running_) next_ = Runtime::current().nowUnits() + periodUnits(ms);
}

void Timer::fireIfDue(long long now) {
    if (!running_ || now < next_) return;
    next_ += periodUnits(delayMs_);
    // With a period of 30, due at 100 and now 200, the step to 130 is still past, so the next fire
    // is at 230.
    if (next_ <= now) next_ = now + periodUnits(delayMs_);  // never a burst of catch-up fires
    ++count_;
    bool last = repeatCount_ > 0 && count_ >= repeatCount_;
    // Cleared before the callbacks so that onTimer can start the timer again.
    if (last) running_ = false;
    auto keep = shared_from_this();  // a callback may drop the last reference
    // Calls a copy, so the callback may replace or clear onTimer while it runs.
    if (auto cb = onTimer) cb();
    if (last)
        if (auto cb = onComplete) cb();
}

}  // namespace tesk
