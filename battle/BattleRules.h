#pragma once
// The battle's numbers and the only arithmetic that changes them: hero life and the damage taken,
// the wave gauge, the score with its combo bonus and cap, the combo, and the skill gauge.
#include <functional>
#include <optional>
#include <string>

namespace tesk {

struct BattleRules {
    int m_life_num;            // bar pixels, 0 to 272
    int m_iAllDamage = 0;      // life-rate units taken, never reduced
    double m_enemy_num;        // wave gauge, percent
    int m_score_num;
    int m_skill_num = 0;       // skill gauge, bar pixels
    int m_iSkillRateNum = 0;   // skill points toward the next level
    int m_combo_num = 0;
    int m_iComboLevel = 0;
    int m_iHighCombo = 0;

    // A battle starts with a full life, the given gauge and the score carried in.
    BattleRules(double gauge, int score);

    void funcLifeSub(int damage);
    // Returns true when the bar is full afterwards: the caller then adds the item's full-life score.
    bool funcLifeSum(int healing);
    void funcEnemySub(double share);
    void funcSkillSum(int points);
    void funcScoreSum(int score);
    void funcScoreSub(int score);
    // The popup is shown between the addition and the cap (its digits hold three places).
    void funcComboSum(int hits, const std::function<void()>& popup = {});
    void funcComboReset();
    void ComboPlusGet();
    // The skill gauge after the HUD has taken a full bar: points and gauge back to 0.
    void skillRollOver();

    // The combo popup's label for the hits still missing to the combo chance.
    static std::string comboLabel(int missing);
    // The frames of the popup's `hund`, `ten` and `one` digits for a combo (11 is blank);
    // nothing for a count of four places, which leaves the digits as they were.
    struct Digits {
        int hund, ten, one;
        bool operator==(const Digits&) const = default;
    };
    static std::optional<Digits> comboDigits(int combo);
};

}  // namespace tesk
