/*
 * Counts down in ticks and shows the time left on two digit clips. The timer calls TimeUpdate,
 * which calls TimeDraw on every tenth tick; layout must come first to supply the clips. The count
 * runs on below zero until stop().
 */
#include "combo/ComboClock.h"

#include <cmath>

namespace tesk {

ComboClock::ComboClock(Scope& scope) : timer_(scope.timer(TickMs, 0, [this] { TimeUpdate(); })) {}

void ComboClock::layout(const std::shared_ptr<MovieClip>& ones, const std::shared_ptr<MovieClip>& tens, double x,
                        double y) {
    ones_ = ones;
    tens_ = tens;
    if (ones_) {
        ones_->x = x;
        ones_->y = y;
        ones_->gotoAndStop(6);
    }
    if (tens_) {
        tens_->x = x - DigitGap;
        tens_->y = y;
        tens_->visible = true;
        tens_->gotoAndStop(2);
    }
    centreX_ = x - DigitGap / 2;
}

void ComboClock::start() { timer_->start(); }

void ComboClock::stop() { timer_->stop(); }

bool ComboClock::running() const { return timer_->running(); }

void ComboClock::TimeUpdate() {
    --m_iTime;
    if (m_iTime % 10 == 0) TimeDraw();
}

void ComboClock::TimeDraw() {
    int seconds = static_cast<int>(std::ceil(m_iTime / 10.0));
    int ones = seconds % 10;  // keeps the sign of `seconds`
    int tens = seconds / 10;
    // At 90 ticks the tens digit hides and the 9 moves to the centre.
    if (tens <= 0) {
        if (tens_) tens_->visible = false;
        if (ones_) ones_->x = centreX_;
    } else if (tens_) {
        tens_->visible = true;
    }
    // Past zero a negative remainder would ask for a frame below 1.
    if (ones < 0) return;
    if (ones_) ones_->gotoAndStop(ones + 1);
    if (tens_) tens_->gotoAndStop(tens + 1);
}

}  // namespace tesk
