#pragma once
// The battle HUD, built and driven through one object per stage attempt. Building it fits the
// HUD to the device screen (the run-time fields of UiParam) and adds, on top of the scene and in
// this order: the bottom plate, the top plate "bg_ui", the life gauge, the skill gauge with its
// button, the score, the percentage and the menu button. The background "bg_image" is drawn on
// request, just above the scene's `cloud`.
#include <memory>

#include "hud/StageDraw.h"
#include "hud/mc_enemy_percent.h"
#include "hud/mc_life_bar.h"
#include "hud/mc_menu_btn.h"
#include "hud/mc_score_object.h"
#include "hud/mc_skill_bar.h"
#include "hud/mc_ui_base.h"

namespace tesk {

class GameUiBase {
public:
    explicit GameUiBase(Container& scene);
    ~GameUiBase();
    GameUiBase(const GameUiBase&) = delete;
    GameUiBase& operator=(const GameUiBase&) = delete;

    void ScoreDraw(int score);
    // 0 to 100.
    void PercentDraw(int percent);
    // The life bar's width; below 40 the low-life pulse starts.
    void LifeBarDraw(int life);
    // As LifeBarDraw; a pick-up that brings life back to 40 or more also ends the pulse.
    void LifeUpDraw(int life);
    // The skill gauge's fill, level-ups and the button's state, for a gauge in bar pixels.
    void SkillBrnChk(int gauge);
    // The top plate in its boss look, from the first call to the teardown.
    void UpUiChange();
    // The current episode's background, under everything the HUD adds.
    void BackGraoundDraw(Container& scene);
    // Takes every piece off the scene and frees it; nothing of this HUD is left on the scene.
    void UiDelete();

    // The battle hears BtnEvents::PUSH and GameEvents::SKILL_UP here and calls its Resetter().
    std::shared_ptr<mc_skill_bar> m_mSkilBar;

    // The pieces, for whoever needs to find them (null after UiDelete).
    const mc_ui_base* plates() const { return plates_.get(); }
    const mc_life_bar* lifeBar() const { return life_.get(); }
    const mc_score_object* score() const { return score_.get(); }
    const mc_enemy_percent* percent() const { return percent_.get(); }
    const std::shared_ptr<mc_menu_btn>& menuButton() const { return menu_; }
    const StageDraw* background() const { return background_.get(); }

private:
    std::unique_ptr<mc_ui_base> plates_;
    std::shared_ptr<mc_menu_btn> menu_;
    std::unique_ptr<mc_life_bar> life_;
    std::unique_ptr<mc_score_object> score_;
    std::unique_ptr<mc_enemy_percent> percent_;
    std::unique_ptr<StageDraw> background_;
};

}  // namespace tesk
