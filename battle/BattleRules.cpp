/*
 * Keeps the running numbers of one battle, each changed by its own method and held to its limits
 * there. Life and skill points are scaled to bar pixels, with the fraction dropped at each step.
 * The combo feeds the score: its count picks a level, the level sets the shared G_COMBO_PLUS, and
 * the next score that isn't zero adds that bonus.
 */
#include "battle/BattleRules.h"

#include <algorithm>
#include <cmath>

#include "core/Global.h"
#include "core/tables/ScoreParam.h"
#include "core/tables/UiParam.h"

namespace tesk {

namespace {
constexpr int MaxCombo = 999;
constexpr int TopComboLevel = 5;
constexpr int BlankDigit = 11;

// Life-rate units in bar pixels; a rate the data left at 0 or below changes nothing.
double lifePixels(int units) {
    if (Global::G_MAX_LIFE_RATE <= 0) return 0;
    // With a rate of 1000 and a bar of 272, 100 units are 27.2 pixels: a full bar falls to 244.8,
    // stored as 244. Healing the same 100 gives 271.2, stored as 271, so equal damage and healing
    // need not cancel out.
    return static_cast<double>(units) / Global::G_MAX_LIFE_RATE * Global::G_MAX_LIFE;
}

// A whole-number field drops the fraction; values outside an int are pinned to its ends.
int toInt(double v) {
    if (std::isnan(v)) return 0;
    // The clamp must come before the cast, since casting a double outside the int range is
    // undefined behaviour.
    return static_cast<int>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}
}  // namespace

BattleRules::BattleRules(double gauge, int score) : m_life_num(Global::G_MAX_LIFE), m_enemy_num(gauge), m_score_num(score) {}

void BattleRules::funcLifeSub(int damage) {
    m_life_num = toInt(m_life_num - lifePixels(damage));
    // Counts the raw units, even those beyond what empties the bar.
    m_iAllDamage += damage;
    if (m_life_num <= 0) m_life_num = 0;
}

bool BattleRules::funcLifeSum(int healing) {
    m_life_num = toInt(m_life_num + lifePixels(healing));
    if (m_life_num < Global::G_MAX_LIFE) return false;
    m_life_num = Global::G_MAX_LIFE;
    return true;
}

void BattleRules::funcEnemySub(double share) {
    // Only whole percents come off: a share of 2.9 takes 2, and one of 0.9 takes nothing.
    m_enemy_num -= std::trunc(share);
    if (m_enemy_num <= 0) m_enemy_num = 0;
}

void BattleRules::funcSkillSum(int points) {
    m_iSkillRateNum += points;
    const int costs[] = {Global::G_TESK_SKILL_1, Global::G_TESK_SKILL_2, Global::G_TESK_SKILL_3};
    int level = Global::G_SKILL_LEVEL;
    if (level < 0 || level > 2) return;  // the last level is full
    int cost = costs[level];
    // A cost the data left at 0 would divide by zero: the bar is full at once.
    if (cost <= 0) {
        m_skill_num = UiParam::UI_SKIL_BAR_W;
        return;
    }
    // The result may exceed the bar's width, which is why skillRollOver tests for at least a full
    // bar.
    m_skill_num = toInt(static_cast<double>(m_iSkillRateNum) / cost * UiParam::UI_SKIL_BAR_W);
}

void BattleRules::funcScoreSum(int score) {
    // Runs before the zero check, so a call with score 0 can still move the combo level on.
    ComboPlusGet();
    if (score == 0) return;
    // Summed in a wider type, so that the total can't overflow before the cap is applied.
    long long sum = static_cast<long long>(m_score_num) + score + ScoreParam::G_COMBO_PLUS;
    m_score_num = static_cast<int>(std::min<long long>(sum, ScoreParam::G_MAX_SCORE));
}

void BattleRules::funcScoreSub(int score) {
    if (score == 0) return;
    m_score_num -= score;
    if (m_score_num <= 0) m_score_num = 0;
}

void BattleRules::funcComboSum(int hits, const std::function<void()>& popup) {
    m_combo_num += hits;
    // With 998 hits and 3 more, the popup sees 1001, for which comboDigits returns nothing; the
    // count is then cut to 999.
    if (popup) popup();
    if (m_combo_num >= MaxCombo) m_combo_num = MaxCombo;
    if (m_combo_num >= m_iHighCombo) m_iHighCombo = m_combo_num;
}

void BattleRules::funcComboReset() {
    m_combo_num = 0;
    // Must be cleared here: ComboPlusGet returns early for a combo of 0 or 1, and the old bonus
    // would go on being added.
    ScoreParam::G_COMBO_PLUS = 0;
    m_iComboLevel = 0;
}

void BattleRules::ComboPlusGet() {
    if (m_combo_num <= 1) return;
    auto within = [this](int level) {
        auto row = ScoreParam::S_MIN_MAX_NUM_ARY[level];
        return row[0] <= m_combo_num && m_combo_num <= row[1];
    };
    if (within(m_iComboLevel)) {
        ScoreParam::G_COMBO_PLUS = ScoreParam::G_COMBO_PLUS_ARR[m_iComboLevel];
        return;
    }
    // Climbs one level per call at most. If the combo has jumped past the next row too, the bonus
    // stays as it was until later calls catch up.
    m_iComboLevel = std::min(m_iComboLevel + 1, TopComboLevel);
    if (within(m_iComboLevel)) ScoreParam::G_COMBO_PLUS = ScoreParam::G_COMBO_PLUS_ARR[m_iComboLevel];
}

void BattleRules::skillRollOver() {
    if (m_skill_num < UiParam::UI_SKIL_BAR_W) return;
    m_skill_num = 0;
    // Points beyond the level's cost are dropped, not carried over.
    m_iSkillRateNum = 0;
}

std::string BattleRules::comboLabel(int missing) {
    if (missing >= 16) return "start_normal";
    if (missing == 15) return "start2";
    if (missing >= 11) return "start2_normal";
    if (missing == 10) return "start3";
    if (missing >= 6) return "start3_normal";
    if (missing == 5) return "start4";
    return "start4_normal";
}

std::optional<BattleRules::Digits> BattleRules::comboDigits(int combo) {
    if (combo < 0 || combo > MaxCombo) return std::nullopt;
    // Frame 1 shows the digit 0, so each digit is shifted by one: 305 gives 4, 1, 6, and 47 gives
    // 11, 5, 8.
    int hund = combo / 100 % 10, ten = combo / 10 % 10, one = combo % 10;
    if (combo < 10) return Digits{BlankDigit, BlankDigit, one + 1};
    if (combo < 100) return Digits{BlankDigit, ten + 1, one + 1};
    return Digits{hund + 1, ten + 1, one + 1};
}

}  // namespace tesk
