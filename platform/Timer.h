#pragma once
// Timers on the virtual clock. A repeating timer (repeatCount 0) fires every `delay` ms;
// with a repeat count it stops after that many fires (1 = one-shot).
#include <cstddef>
#include <functional>
#include <memory>

namespace tesk {

class Timer : public std::enable_shared_from_this<Timer> {
public:
    Timer(double delayMs, int repeatCount = 0);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Starting a running timer changes nothing (it keeps its phase); a stopped timer
    // begins a full period from now.
    void start();
    void stop();
    // Stops and sets the fire count back to 0.
    void reset();
    bool running() const { return running_; }
    double delay() const { return delayMs_; }
    void setDelay(double ms);
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int n) { repeatCount_ = n; }
    int currentCount() const { return count_; }

    std::function<void()> onTimer;
    std::function<void()> onComplete;  // after the last fire of a counted timer

    static std::size_t liveCount();

private:
    friend class Runtime;
    void fireIfDue(long long nowUnits);
    double delayMs_;
    int repeatCount_;
    int count_ = 0;
    bool running_ = false;
    long long next_ = 0;  // virtual-clock units of the next fire
};

}  // namespace tesk
