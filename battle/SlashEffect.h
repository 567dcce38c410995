#pragma once
// The stroke clock and owner of the swipe trail. A stroke starts or re-arms with touchPosSet; the
// battle asks every armed frame whether the stroke's time is up (the fifth 100 ms tick since the
// last touchPosSet) and calls PosReset when the stroke ends.
#include <memory>

#include "battle/Gosenfu.h"
#include "platform/DisplayObject.h"
#include "platform/Scope.h"
#include "platform/Timer.h"

namespace tesk {

class SlashEffect {
public:
    static constexpr double TickMs = 100;
    static constexpr int StrokeTicks = 5;

    // Registers the clock and the trail's drawing on `scope`.
    SlashEffect(Container& scene, Scope& scope);

    void touchPosSet(double x, double y);
    // True when called while the tick count is exactly five; it then also freezes the trail.
    bool DisMovePos(double x, double y);
    // Only while the trail is on the scene.
    void PosReset();

    // The trail is on the scene.
    bool deleteFlag = false;

    const std::shared_ptr<Gosenfu>& gosenfu() const { return gosenfu_; }
    int tickCount() const { return ticks_; }
    Point pressPoint() const { return press_; }

private:
    Container& scene_;
    std::shared_ptr<Gosenfu> gosenfu_;
    std::shared_ptr<Timer> timer_;
    int ticks_ = 0;
    Point press_;
};

}  // namespace tesk
