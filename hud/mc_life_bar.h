#pragma once
// The hero's life gauge in the bottom plate: a frame, a red under-bar and the green bar, which
// keeps its right end and shortens from the left. Below 40 px of life the under-bar pulses, and
// goes on pulsing (also while the game is paused) until a pick-up brings life back to 40.
#include "hud/HudCell.h"
#include "platform/Scope.h"

namespace tesk {

class Container;

class mc_life_bar {
public:
    // How far below the bottom plate's y the gauges' frames start.
    static constexpr double FrameBelowBase = 40;
    static constexpr int LowLife = 40;

    explicit mc_life_bar(Container& scene);
    ~mc_life_bar();
    mc_life_bar(const mc_life_bar&) = delete;
    mc_life_bar& operator=(const mc_life_bar&) = delete;

    void GaugeSubPos(int life);
    void LifeUpChk(int life);
    void ObjDelete();

    int barWidth() const { return barWidth_; }
    bool pulsing() const { return pulsing_; }
    double pulseValue() const { return pulse_; }
    const HudCell& frame() const { return frame_; }
    const HudCell& underBar() const { return under_; }
    const HudCell& bar() const { return bar_; }

private:
    static double placeRow();
    mc_life_bar(Container& scene, double y);
    void Pulse();
    void pulseOn();

    std::shared_ptr<BitmapData> sheet_;
    HudCell frame_, under_, bar_;
    int barWidth_ = 272;
    bool pulsing_ = false;
    double pulse_ = 0;
    bool rising_ = true;
    Scope scope_;
    Callback pulse_handler_;
};

}  // namespace tesk
