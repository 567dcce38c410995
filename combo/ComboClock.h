#pragma once
// The combo games' 15-second clock: a repeating 100 ms timer that takes one tick off the time
// left and redraws the two digits on whole seconds (15 for the first second, then 14 to 10, then
// one digit standing at the clock's centre). Stopping it and starting it again begins a full tick.
#include <memory>

#include "platform/MovieClip.h"
#include "platform/Scope.h"

namespace tesk {

class ComboClock {
public:
    static constexpr int m_iLimitTime = 150;  // ticks of 100 ms
    static constexpr double TickMs = 100;
    static constexpr double DigitGap = 49.55;

    explicit ComboClock(Scope& scope);

    // Places the digits with the ones digit at (x, y) and shows 15.
    void layout(const std::shared_ptr<MovieClip>& ones, const std::shared_ptr<MovieClip>& tens, double x, double y);

    void start();
    void stop();
    bool running() const;

    // One tick: the time goes down by one; on whole seconds the digits are redrawn.
    void TimeUpdate();
    void TimeDraw();

    int m_iTime = m_iLimitTime;

private:
    std::shared_ptr<Timer> timer_;
    std::shared_ptr<MovieClip> ones_, tens_;
    double centreX_ = 0;
};

}  // namespace tesk
