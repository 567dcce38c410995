#pragma once
// The volume slider: a knob dragged along a 250 px travel, or moved 10 px by `plus` and `minus`.
// It reports through SliderEvent::CHANGE, sent on itself.
#include <memory>

#include "platform/DisplayObject.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"

namespace tesk {

class Slider : public Sprite {
public:
    // The stage, when given, hears the release that ends a drag anywhere on the screen.
    Slider(double minimum = 0, double maximum = 100, double value = 50, Stage* stage = nullptr);
    ~Slider() override;

    double minimum, maximum;
    // Read from the knob's place each time, clamped to [minimum, maximum], and kept in `_value`.
    double value();
    double _value = 0;

    // Layout, in the slider's own space (origin at the centre of the options dialog).
    static constexpr double BAR_X = -194, BAR_Y = -117;
    static constexpr double FILL_X = -127, FILL_Y = -110;
    static constexpr double TRAVEL_ORIGIN = -125, TRAVEL_LENGTH = 250;
    static constexpr double STEP = 10;
    static constexpr double AREA_X = -121, AREA_Y = -147, AREA_W = 271, AREA_H = 123.55;
    // The natural width of the fill picture.
    double MaxWidth = 0;

    // Children, bottom to top.
    std::shared_ptr<MovieClip> fillMask, bar, fill, knob, touchArea;

    bool dragging() const { return dragging_; }

private:
    double knobWidth() const { return knob->width(); }
    void placeKnob(double knobX);
    void placeKnobUnder(double stageX);
    void sendChange();
    void onStep(double dx);
    void onDragStart();
    void onDragMove(Event& e);
    void onDragEnd(Event& e);

    Stage* stage_;
    bool dragging_ = false;
    Scope scope_;
    Scope dragScope_;
    Listener plusDown_, minusDown_, areaDown_, areaMove_, dragEnd_, removed_;
};

}  // namespace tesk
