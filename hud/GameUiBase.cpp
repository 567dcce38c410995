/*
 * Builds the battle's display parts, passes new values on to them and takes them down again. The
 * constructor's order matters, because the parts share the layout fields of UiParam. UiDelete
 * leaves the pointers empty, so it can run again from the destructor, and the draw calls after it
 * do nothing.
 */
#include "hud/GameUiBase.h"

#include "core/Global.h"
#include "core/tables/UiParam.h"
#include "hud/ScreenFit.h"

namespace tesk {

// Each step reads only the layout fields the steps before it wrote.
GameUiBase::GameUiBase(Container& scene) {
    // With the flag set, the height fields keep the values they already have.
    if (!Global::G_IOS_PUB_FLAG) {
        ScreenFit fit(Global::G_RESOLUTION_X, Global::G_RESOLUTION_Y);
        UiParam::UI_GLOBAL_HEIGHT_RAITO = fit.ratio();
        UiParam::UI_GLOBAL_HEIGHT = fit.fitHeight();
    }
    plates_ = std::make_unique<mc_ui_base>(scene);
    menu_ = std::make_shared<mc_menu_btn>();
    life_ = std::make_unique<mc_life_bar>(scene);
    m_mSkilBar = std::make_shared<mc_skill_bar>(scene);
    score_ = std::make_unique<mc_score_object>(scene);
    percent_ = std::make_unique<mc_enemy_percent>(scene);

    menu_->x = UiParam::UI_MENU_X;
    // Computed only after the parts are built, from the top base they leave in UiParam.
    UiParam::UI_MENU_Y = UiParam::UI_TOP_BASE_Y + 15;
    menu_->y = Global::G_IOS_PUB_FLAG ? menu_->height() / 5 : UiParam::UI_MENU_Y;
    scene.addChild(menu_);
}

GameUiBase::~GameUiBase() { UiDelete(); }

void GameUiBase::ScoreDraw(int score) {
    if (score_) score_->funcScoreText(score);
}

void GameUiBase::PercentDraw(int percent) {
    if (percent_) percent_->PercentChk(percent);
}

void GameUiBase::LifeBarDraw(int life) {
    if (life_) life_->GaugeSubPos(life);
}

void GameUiBase::LifeUpDraw(int life) {
    if (!life_) return;
    life_->GaugeSubPos(life);
    life_->LifeUpChk(life);
}

void GameUiBase::SkillBrnChk(int gauge) {
    if (m_mSkilBar) m_mSkilBar->SkillGaugeChk(gauge);
}

void GameUiBase::UpUiChange() {
    if (plates_) plates_->EnemyBossUiChange();
}

void GameUiBase::BackGraoundDraw(Container& scene) {
    // The old stage is destroyed before the new one is built, so the two are never in the scene
    // together.
    background_.reset();
    background_ = std::make_unique<StageDraw>(scene);
}

void GameUiBase::UiDelete() {
    if (menu_) {
        // The scene shares ownership of the button, so resetting the pointer alone would leave it
        // on screen.
        if (auto* holder = menu_->parent()) holder->removeChild(*menu_);
        menu_.reset();
    }
    plates_.reset();
    life_.reset();
    if (m_mSkilBar) m_mSkilBar->ObjDelete();
    m_mSkilBar.reset();
    score_.reset();
    percent_.reset();
    background_.reset();
}

}  // namespace tesk
