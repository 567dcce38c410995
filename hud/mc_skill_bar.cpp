#include "hud/mc_skill_bar.h"

#include "core/Global.h"
#include "core/events/BtnEvents.h"
#include "core/events/GameEvents.h"
#include "core/tables/UiParam.h"
#include "hud/GaugeSprite.h"
#include "platform/render/BitmapLibrary.h"

namespace tesk {

namespace {
constexpr int FullBar = UiParam::UI_SKIL_BAR_W;
constexpr int SweepStep = 30;
constexpr double BarX = 325, BarDy = 7.2;
}  // namespace

mc_skill_bar::mc_skill_bar(Container& scene) : mc_skill_bar(scene, UiParam::UI_LIFE_OBJ_POS_Y) {}

mc_skill_bar::mc_skill_bar(Container& scene, double y)
    : sheet_(BitmapLibrary::global().create(GaugeSprite::Name)),
      frame_(UiParam::UI_SKIL_BASE_W, UiParam::UI_SKIL_BASE_H, 332, y, false),
      fill_(UiParam::UI_SKIL_BASE_W, UiParam::UI_SKIL_BASE_H, BarX, y + BarDy, false),
      sweep_(UiParam::UI_SKIL_BASE_W, UiParam::UI_SKIL_BASE_H, BarX, y + BarDy, false),
      button_(std::make_shared<mc_skill_btn>()) {
    UiParam::UI_SKIL_OBJ_POS_X = 640 - 283 - 20;
    frame_.draw(*sheet_, GaugeSprite::SkillFrame);
    drawBar(sweep_, FullBar);
    sweep_.bitmap()->visible = false;
    for (auto* cell : {&frame_, &fill_, &sweep_}) scene.addChild(cell->bitmap());

    button_->x = 320;
    button_->y = Global::G_IOS_PUB_FLAG ? 960 - 55 : UiParam::UI_BASE_Y + 23;
    scene.addChild(button_);
    press_ = Listener([this](Event&) { onPress(); });
    if (auto touch = button_->getChildByName("mc_btn")) scope_.listen(*touch, events::Press, press_);
    sweepHandler_ = Callback([this] { Sweep(); });
    Resetter();
}

mc_skill_bar::~mc_skill_bar() { ObjDelete(); }

void mc_skill_bar::drawBar(HudCell& cell, int width) {
    Rect region = GaugeSprite::SkillBar;
    region.width = width;
    cell.draw(*sheet_, region, {double(UiParam::UI_SKIL_BAR_POS_X), 0});
}

void mc_skill_bar::SkillGaugeChk(int gauge) {
    for (int level = 0; level < 3; ++level) levelStep(level, gauge);
    buttonState();
}

// One level's share of a redraw: the fill follows a gauge that has not fallen behind it, and a
// full bar raises the level, which the later steps then see with an empty gauge.
void mc_skill_bar::levelStep(int level, int& gauge) {
    if (Global::G_SKILL_LEVEL != level || gauge < fillWidth_) return;
    fillWidth_ = gauge;
    drawBar(fill_, fillWidth_);
    if (gauge < FullBar) return;
    fillWidth_ = 0;
    drawBar(fill_, 0);
    Global::G_SKILL_LEVEL = level + 1;
    button_->showLevel(Global::G_SKILL_LEVEL);
    sweep_.bitmap()->visible = true;
    if (!sweeping_) {
        sweeping_ = true;
        scope_.onFrame(sweepHandler_);
    }
    GameEvents up(GameEvents::SKILL_UP);
    dispatchEvent(up);
    gauge = 0;
}

// Outside the wave and the boss fight the button stands still, and plays on where it was once
// they come back; a ready level that may not be used now holds the button on "loop".
void mc_skill_bar::buttonState() {
    int state = Global::G_MAIN_STATE;
    bool ready = Global::G_SKILL_LEVEL > 0;
    if ((state == Global::G_ENEMY_MODE || state == Global::G_BOSS_MODE) && ready) {
        if (frozen_) {
            button_->play();
            frozen_ = false;
        }
        if (!Global::G_SKILL_FLAG) button_->gotoAndStop("loop");
        return;
    }
    if (state == Global::G_ENEMY_MODE || state == Global::G_BOSS_MODE) return;
    frozen_ = true;
    button_->stop();
    if (ready && !Global::G_SKILL_FLAG) button_->gotoAndStop("loop");
}

// Runs on through a pause: 242, 212, ... 2, one empty frame, then hidden and full again.
void mc_skill_bar::Sweep() {
    if (sweepWidth_ > 0) {
        sweepWidth_ -= SweepStep;
        drawBar(sweep_, sweepWidth_);
        return;
    }
    sweepWidth_ = FullBar;
    sweep_.bitmap()->visible = false;
    drawBar(sweep_, FullBar);
    sweeping_ = false;
    scope_.offFrame(sweepHandler_);
}

void mc_skill_bar::onPress() {
    if (!Global::G_SKILL_FLAG || Global::G_SKILL_LEVEL <= 0) return;
    button_->rest();
    BtnEvents push(BtnEvents::PUSH);
    dispatchEvent(push);
    fillWidth_ = 0;
}

void mc_skill_bar::Resetter() {
    Global::G_SKILL_LEVEL = 0;
    button_->rest();
    fillWidth_ = 0;
}

void mc_skill_bar::ObjDelete() {
    scope_.clear();
    sweeping_ = false;
    for (auto* cell : {&frame_, &fill_, &sweep_}) cell->remove();
    if (button_) {
        button_->rest();
        if (auto* holder = button_->parent()) holder->removeChild(*button_);
    }
    if (sheet_) sheet_->dispose();
}

}  // namespace tesk
