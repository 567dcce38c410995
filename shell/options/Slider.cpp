/*
 * Turns presses on the plus and minus buttons and drags over a transparent area into knob
 * positions, and reads the value back from the knob. Steps and drag moves first clamp the knob to
 * its travel, then call sendChange, which computes the value, resizes the fill's mask and
 * dispatches the event. The listeners for moves and releases sit in a scope of their own, filled
 * when a drag starts and cleared when it ends or the slider is removed.
 */
#include "shell/options/Slider.h"

#include <algorithm>

#include "core/events/SliderEvent.h"
#include "platform/ClipRegistry.h"

namespace tesk {

namespace {

// The fill's width scales the mask and the knob's width locates its centre, so both pictures are
// required to have a size.
const ClipContract FILL_CONTRACT{.labels = {}, .children = {}, .minWidth = 1, .minHeight = 1};
const bool fillRegistered = ClipRegistry::add(
    "mc_option_bar_up", [] { return std::make_shared<MovieClip>("mc_option_bar_up"); }, FILL_CONTRACT);
const bool barRegistered = ClipRegistry::add(
    "mc_slider_bar", [] { return std::make_shared<MovieClip>("mc_slider_bar"); },
    ClipContract{.labels = {}, .children = {{"plus", 1}, {"minus", 1}}});
const bool knobRegistered = ClipRegistry::add(
    "mc_slider_nob", [] { return std::make_shared<MovieClip>("mc_slider_nob"); }, FILL_CONTRACT);

}  // namespace

Slider::Slider(double min, double max, double v, Stage* stage) : minimum(min), maximum(max), stage_(stage) {
    v = std::clamp(v, minimum, maximum);

    fill = std::make_shared<MovieClip>("mc_option_bar_up");
    MaxWidth = fill->width();
    fillMask = std::make_shared<MovieClip>("mc_option_bar_up");
    fillMask->x = FILL_X;
    fillMask->y = FILL_Y;
    // The mask takes the value as a percentage, whatever the maximum is: a value of 50 uncovers
    // half of MaxWidth.
    fillMask->setWidth(MaxWidth * v / 100);
    addChild(fillMask);

    bar = std::make_shared<MovieClip>("mc_slider_bar");
    bar->x = BAR_X;
    bar->y = BAR_Y;
    addChild(bar);

    fill->x = FILL_X;
    fill->y = FILL_Y;
    fill->mask.node = fillMask;
    addChild(fill);

    knob = std::make_shared<MovieClip>("mc_slider_nob");
    // Half the knob's width is taken off so that its centre marks the value: 50 of 100 puts the
    // centre at 250 * 50 / 100 - 125 = 0. value() inverts this formula, so the two must change
    // together, and maximum must not be zero.
    knob->x = TRAVEL_LENGTH * v / maximum - knobWidth() / 2 + TRAVEL_ORIGIN;
    knob->y = BAR_Y - knobWidth() + 1;
    addChild(knob);
    _value = v;

    // Fully transparent, it still takes the presses that start a drag.
    touchArea = std::make_shared<MovieClip>("mc_alpha_blackout");
    touchArea->x = AREA_X;
    touchArea->y = AREA_Y;
    touchArea->setWidth(AREA_W);
    touchArea->setHeight(AREA_H);
    touchArea->alpha = 0;
    addChild(touchArea);

    plusDown_ = Listener([this](Event&) { onStep(STEP); });
    minusDown_ = Listener([this](Event&) { onStep(-STEP); });
    areaDown_ = Listener([this](Event&) { onDragStart(); });
    areaMove_ = Listener([this](Event& e) { onDragMove(e); });
    dragEnd_ = Listener([this](Event& e) { onDragEnd(e); });
    // A drag must not outlive the slider: its stage listener goes with it.
    removed_ = Listener([this](Event&) {
        dragScope_.clear();
        dragging_ = false;
    });
    if (auto plus = bar->getChildByName("plus")) scope_.listen(*plus, events::Press, plusDown_);
    if (auto minus = bar->getChildByName("minus")) scope_.listen(*minus, events::Press, minusDown_);
    scope_.listen(*touchArea, events::Press, areaDown_);
    scope_.listen(*this, events::Removed, removed_);
}

Slider::~Slider() = default;

double Slider::value() {
    // A knob centred at 0 gives 100 * (0 + 125) / 250 = 50 when the maximum is 100.
    _value = std::clamp(maximum * (knob->x + knobWidth() / 2 - TRAVEL_ORIGIN) / TRAVEL_LENGTH, minimum, maximum);
    return _value;
}

void Slider::placeKnob(double knobX) {
    double w = knobWidth();
    // These limits are for the knob's x, not its centre, so the centre can travel from -125 to
    // 125.
    double right = TRAVEL_ORIGIN + TRAVEL_LENGTH - w / 2, left = TRAVEL_ORIGIN - w / 2;
    knob->x = knobX >= right ? right : knobX < left ? left : knobX;
}

void Slider::placeKnobUnder(double stageX) { placeKnob(globalToLocal({stageX, 0}).x - knobWidth() / 2); }

void Slider::sendChange() {
    SliderEvent e(SliderEvent::CHANGE);
    e.value = value();
    fillMask->setWidth(MaxWidth * e.value / 100);
    dispatchEvent(e);
}

// The step is in pixels, not in units of value: with a maximum of 100, 10 px changes the value by
// 100 * 10 / 250 = 4.
void Slider::onStep(double dx) {
    placeKnob(knob->x + dx);
    sendChange();
}

// The press leaves the knob where it is and reports the present value; the knob goes under the
// pointer at the first move or at the release.
void Slider::onDragStart() {
    dragging_ = true;
    dragScope_.listen(*touchArea, events::Move, areaMove_);
    dragScope_.listen(*touchArea, events::Release, dragEnd_);
    if (stage_) dragScope_.listen(*stage_, events::Release, dragEnd_);
    sendChange();
}

void Slider::onDragMove(Event& e) {
    auto* p = dynamic_cast<PointerEvent*>(&e);
    if (!p) return;
    placeKnobUnder(p->stageX);
    sendChange();
}

// A release on the touch area also bubbles to the stage; the first one heard unhooks both, so
// the drag ends once.
void Slider::onDragEnd(Event& e) {
    auto* p = dynamic_cast<PointerEvent*>(&e);
    if (!p || !dragging_) return;
    dragging_ = false;
    dragScope_.clear();
    placeKnobUnder(p->stageX);
    sendChange();
}

}  // namespace tesk
