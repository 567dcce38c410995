// The pooled effect clips: made once with the controller and replayed where they are needed.
#include <cmath>

#include "battle/GameMain.h"
#include "battle/PooledEffect.h"
#include "battle/mc_main_object.h"
#include "battle/mc_tesk_object.h"
#include "core/Global.h"
#include "enemies/EnemyBase.h"
#include "platform/ClipRegistry.h"

namespace tesk {

namespace {
// Builds hidden effect clips in makePooledEffects, which the other methods then place and replay
// instead of creating new ones, so that method has to run before them. The marks in m_mEnemySlash
// are kept one per enemy row; SlashEffectCreate moves a row's mark just above the struck enemy and
// turns it along the stroke.
constexpr double EffectAboveHero = 130;
constexpr Point HeroHitText{320, 500}, CentreText{320, 320};

std::shared_ptr<PooledEffect> pooled(const char* className, Point at = {}) {
    auto effect = ClipRegistry::createAs<PooledEffect>(className);
    effect->visible = false;
    effect->x = at.x;
    effect->y = at.y;
    return effect;
}
}  // namespace

void GameMain::makePooledEffects() {
    Container& host = scene();
    Point overHero{tesk_ ? tesk_->x : 0, (tesk_ ? tesk_->y : 0) - EffectAboveHero};
    m_mLifeUpEffect = pooled("mc_kearu_anim", overHero);
    m_mCorivGetEffect = pooled("mc_doru_anim", overHero);
    host.addChild(m_mLifeUpEffect);
    host.addChild(m_mCorivGetEffect);
    m_mTextZuba = pooled("mc_text_effect_zuba");
    m_mTextZubaba = pooled("mc_text_effect_zubaba", CentreText);
    m_mTextDoka = pooled("mc_effect_doka", HeroHitText);
    m_mTextDon = pooled("mc_effect_text", CentreText);
    // Inserting all four at one index pushes the earlier ones up, so m_mTextZuba ends on top: from
    // index 4 the order becomes Don 4, Doka 5, Zubaba 6 and Zuba 7, and m_mvSkillInfo goes in
    // right above.
    auto at = static_cast<std::size_t>(std::max(Global::G_TESK_CHILD_INDEX - 1, 0));
    for (auto* text : {&m_mTextZuba, &m_mTextZubaba, &m_mTextDoka, &m_mTextDon}) host.addChildAt(*text, at);
    // The boss's mark goes into the boss clip when the boss is built.
    m_mBossSlash = pooled("mc_normal_slash");
    m_mvSkillInfo->x = 320;
    m_mvSkillInfo->y = 300;
    host.addChildAt(m_mvSkillInfo, static_cast<std::size_t>(host.getChildIndex(*m_mTextZuba) + 1));
}

void GameMain::EffecTextOpe() { m_mTextDoka->replay(); }

void GameMain::EffecText3Ope() { m_mTextZubaba->replay(); }

void GameMain::EffecText2Ope(const DisplayObject& a, const DisplayObject& b) {
    double x = (a.x + b.x) / 2, y = (a.y + b.y) / 2;
    double halfW = m_mTextZuba->width() / 2, halfH = m_mTextZuba->height() / 2;
    // Only a midpoint on or past an edge is shifted, by half the clip's size: x values of -60 and
    // 20 give -20, and a clip 200 wide is then placed at 80.
    if (x <= 0) x += halfW;
    else if (x >= Global::G_IOS_STAGE_WIDTH) x -= halfW;
    if (y <= 0) y += halfH;
    else if (y >= Global::G_IOS_STAGE_HEIGHT) y -= halfH;
    m_mTextZuba->x = x;
    m_mTextZuba->y = y;
    m_mTextZuba->replay();
}

void GameMain::SlashEffectCreate(const std::shared_ptr<EnemyBase>& member, int row) {
    auto& mark = m_mEnemySlash[static_cast<std::size_t>(row)];
    if (!mark || !m_mcStage) return;
    int pattern = TeskRangeChk(*member, row);
    mark->name = "m_mEnemySlash" + std::to_string(row);
    // The mark leaves the scene before the enemy's index is read, because taking it out from below
    // the enemy afterwards would shift that index by one.
    if (mark->parent()) mark->parent()->removeChild(*mark);
    int at = scene().getChildIndex(*member);
    scene().addChildAt(mark, static_cast<std::size_t>(at + 1));
    mark->x = member->x;
    mark->y = member->y;
    mark->rotation = EffectRadiSub(*member);
    mark->replay("slash_ptn" + std::to_string(pattern));
}

double GameMain::EffectRadiSub(const DisplayObject& clip) {
    double dx, dy;
    // With three samples or fewer, the direction runs from lastX and lastY to the clip instead.
    // The result is in degrees despite the name rad: dx 10 and dy 10 give 45, and no movement
    // gives 0.
    if (sampleCount_ > 3) {
        dx = samples_[1].x - samples_[0].x;
        dy = samples_[1].y - samples_[0].y;
    } else {
        dx = clip.x - lastX;
        dy = clip.y - lastY;
    }
    rad = std::atan2(dy, dx) * 180 / M_PI;
    return rad;
}

void GameMain::LifeUpEffect() { m_mLifeUpEffect->replay(); }

void GameMain::CorivGetEffect() { m_mCorivGetEffect->replay(); }

}  // namespace tesk
