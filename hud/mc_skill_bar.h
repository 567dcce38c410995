#pragma once
// The skill gauge beside the life gauge, with the skill button. Each time the gauge value reaches
// the bar's width the technique level `Global.G_SKILL_LEVEL` rises by one (to 3 at most), a bright
// sweep runs down the bar and the button shows the level. The gauge itself is never on the
// display list: level-ups (GameEvents::SKILL_UP) and presses of the button while a technique may
// be used (BtnEvents::PUSH) reach only the listeners registered on it.
#include <memory>

#include "hud/HudCell.h"
#include "hud/mc_skill_btn.h"
#include "platform/Events.h"
#include "platform/Scope.h"

namespace tesk {

class Container;

class mc_skill_bar : public EventDispatcher {
public:
    explicit mc_skill_bar(Container& scene);
    ~mc_skill_bar() override;

    // Fill, level-ups and the button's state for a gauge value in bar pixels.
    void SkillGaugeChk(int gauge);
    // Level 0, the button at rest, the fill empty (drawn on the next SkillGaugeChk).
    void Resetter();
    void ObjDelete();

    int fillWidth() const { return fillWidth_; }
    int sweepWidth() const { return sweepWidth_; }
    bool sweeping() const { return sweeping_; }
    const HudCell& frame() const { return frame_; }
    const HudCell& fill() const { return fill_; }
    const HudCell& sweep() const { return sweep_; }
    const std::shared_ptr<mc_skill_btn>& button() const { return button_; }

private:
    mc_skill_bar(Container& scene, double y);
    void levelStep(int level, int& gauge);
    void buttonState();
    void drawBar(HudCell& cell, int width);
    void Sweep();
    void onPress();

    std::shared_ptr<BitmapData> sheet_;
    HudCell frame_, fill_, sweep_;
    std::shared_ptr<mc_skill_btn> button_;
    int fillWidth_ = 0;
    int sweepWidth_ = 272;
    bool sweeping_ = false;
    bool frozen_ = false;
    Scope scope_;
    Callback sweepHandler_;
    Listener press_;
};

}  // namespace tesk
