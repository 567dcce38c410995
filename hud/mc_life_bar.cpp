/*
 * Places the row shared by both gauges, stacks frame, under-bar and bar in that order, and redraws
 * the bar at the width of the life given. Low life starts a per-frame pulse that recolours the
 * under-bar's own pixels. GaugeSubPos can only start the pulse and LifeUpChk can only end it,
 * without touching the bar's width.
 */
#include "hud/mc_life_bar.h"

#include "core/Global.h"
#include "core/tables/UiParam.h"
#include "hud/GaugeSprite.h"
#include "platform/render/BitmapLibrary.h"

namespace tesk {

// The row of both gauges, which the skill gauge takes from here.
double mc_life_bar::placeRow() {
    UiParam::UI_LIFE_OBJ_POS_X = 24;
    // Needs UI_BASE_Y to be set already, unless the flag picks the fixed row near 919.
    UiParam::UI_LIFE_OBJ_POS_Y = Global::G_IOS_PUB_FLAG ? 960 - (35 + 35.0 / 6) : UiParam::UI_BASE_Y + FrameBelowBase;
    return UiParam::UI_LIFE_OBJ_POS_Y;
}

mc_life_bar::mc_life_bar(Container& scene) : mc_life_bar(scene, placeRow()) {}

mc_life_bar::mc_life_bar(Container& scene, double y)
    : sheet_(BitmapLibrary::global().create(GaugeSprite::Name)),
      frame_(UiParam::UI_LIFE_BASE_W, UiParam::UI_LIFE_BASE_H, 24, y, false),
      under_(UiParam::UI_LIFE_BASE_W, UiParam::UI_LIFE_BASE_H, 28.5, y + 2, false),
      bar_(UiParam::UI_LIFE_BASE_W, UiParam::UI_LIFE_BASE_H, 24 + 283 - 7, y + 2, false) {
    frame_.draw(*sheet_, GaugeSprite::LifeFrame);
    under_.draw(*sheet_, GaugeSprite::LifeUnderBar);
    bar_.draw(*sheet_, GaugeSprite::LifeBar);
    bar_.bitmap()->scaleX = -1;
    for (auto* cell : {&frame_, &under_, &bar_}) scene.addChild(cell->bitmap());
    // Kept as a member so that LifeUpChk can take off the same callback that pulseOn put on.
    pulse_handler_ = Callback([this] { Pulse(); });
}

mc_life_bar::~mc_life_bar() { ObjDelete(); }

void mc_life_bar::GaugeSubPos(int life) {
    barWidth_ = life > 0 ? life : 0;
    Rect region = GaugeSprite::LifeBar;
    region.width = barWidth_;
    bar_.draw(*sheet_, region);
    // Already pulsing, it must not be hooked a second time.
    if (!pulsing_ && life < LowLife) pulseOn();
}

void mc_life_bar::LifeUpChk(int life) {
    if (!pulsing_ || life < LowLife) return;
    pulsing_ = false;
    scope_.offFrame(pulse_handler_);
}

void mc_life_bar::pulseOn() {
    pulsing_ = true;
    scope_.onFrame(pulse_handler_);
}

// Works on what the previous frames left, so the red it takes away and puts back drifts; where the
// pulse stops, the under-bar keeps the colour it had.
void mc_life_bar::Pulse() {
    if (rising_) {
        pulse_ += 0.1;
        // Clamped at each end before turning, so rounding in the 0.1 steps cannot push the value
        // outside 0 to 1.
        if (pulse_ >= 1) pulse_ = 1, rising_ = false;
    } else {
        pulse_ -= 0.1;
        if (pulse_ <= 0) pulse_ = 0, rising_ = true;
    }
    auto& pixels = *under_.bitmap()->bitmapData;
    ColorTransform red;
    red.redMultiplier = pulse_;
    // At a pulse of 0.5 a red of 200 becomes 200 * 0.5 + 12.5, about 112.
    red.redOffset = 25 * pulse_;
    pixels.colorTransform({0, 0, double(pixels.width()), double(pixels.height())}, red);
}

void mc_life_bar::ObjDelete() {
    // The frame callback goes first, since Pulse uses the under-bar's pixels, which are freed
    // next.
    scope_.clear();
    pulsing_ = false;
    for (auto* cell : {&frame_, &under_, &bar_}) cell->remove();
    if (sheet_) sheet_->dispose();
}

}  // namespace tesk
