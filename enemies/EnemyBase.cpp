/*
 * Gives enemies and thrown objects their shared numbers and their clean-up. The constructor takes
 * starting values, and one of the ParamSet methods can then replace score, damage and life with a
 * table row for the current difficulty. LifeChk takes damage off that life, and DispatchDelete
 * tells the parent with an event. What is registered in scope_ ends when the clip is removed from
 * its parent, through the listener set up at construction.
 */
#include "enemies/EnemyBase.h"

#include "core/Global.h"
#include "core/events/GameEvents.h"
#include "core/tables/EnemyParam.h"

namespace tesk {

namespace {

// Score, attack and life columns of one table for Easy, Normal and Hard.
template <std::size_t N>
struct ParamColumns {
    // Pointers rather than copies, so the static column lists below, built once, still see values
    // loaded or cleared later.
    const FixedArray<int, N>* score;
    const FixedArray<int, N>* attack;
    const FixedArray<int, N>* life;
};

// The row's values for the current difficulty; an unknown difficulty sets nothing.
template <std::size_t N>
void setFromRow(const ParamColumns<N> (&byDifficulty)[3], int row, int& score, int& damage, int& life) {
    // The index picks the entry in byDifficulty, so each list must stay in the order Easy, Normal,
    // Hard. The tables have to be filled before this runs, as the values are copied out here.
    int d = Global::difficultyIndex(Global::G_DIFFICULTY_STRING);
    if (d < 0) return;
    score = (*byDifficulty[d].score)[row];
    damage = (*byDifficulty[d].attack)[row];
    life = (*byDifficulty[d].life)[row];
}

}  // namespace

EnemyBase::EnemyBase(const std::string& definitionName, double percent, int score, int damage)
    : MovieClip(definitionName), m_iSubPer(percent), m_iScore(score), m_iDamage(damage) {
    scaleX = m_nDefaultScaleX;
    scaleY = m_nDefaultScaleX;
    ListenForRemoval();
}

EnemyBase::~EnemyBase() = default;

void EnemyBase::ListenForRemoval() {
    scope_.listen(*this, events::Removed, Listener([this](Event&) { EndMotion(); }));
}

void EnemyBase::EndMotion() {
    // Clearing the scope also drops the removal listener, so it is registered again at once.
    // Without that, a clip put back on a scene and removed a second time would not end its motion.
    scope_.clear();
    ListenForRemoval();
}

void EnemyBase::ObjParamSet(int row) {
    static const ParamColumns<4> columns[] = {
        {&EnemyParam::OBJ_EASY_SCORE_ARY, &EnemyParam::OBJ_EASY_ATTACK_ARY, &EnemyParam::OBJ_EASY_LIFE_ARY},
        {&EnemyParam::OBJ_NORMAL_SCORE_ARY, &EnemyParam::OBJ_NORMAL_ATTACK_ARY, &EnemyParam::OBJ_NORMAL_LIFE_ARY},
        {&EnemyParam::OBJ_HARD_SCORE_ARY, &EnemyParam::OBJ_HARD_ATTACK_ARY, &EnemyParam::OBJ_HARD_LIFE_ARY},
    };
    setFromRow(columns, row, m_iScore, m_iDamage, m_iLife);
}

void EnemyBase::EnemyParamSet(int row) {
    static const ParamColumns<5> columns[] = {
        {&EnemyParam::E_EASY_SCORE_ARY, &EnemyParam::E_EASY_ATTACK_ARY, &EnemyParam::E_EASY_LIFE_ARY},
        {&EnemyParam::E_NORMAL_SCORE_ARY, &EnemyParam::E_NORMAL_ATTACK_ARY, &EnemyParam::E_NORMAL_LIFE_ARY},
        {&EnemyParam::E_HARD_SCORE_ARY, &EnemyParam::E_HARD_ATTACK_ARY, &EnemyParam::E_HARD_LIFE_ARY},
    };
    setFromRow(columns, row, m_iScore, m_iDamage, m_iLife);
}

void EnemyBase::HighEnemyParamSet(int row) {
    static const ParamColumns<5> columns[] = {
        {&EnemyParam::E_P_EASY_SCORE_ARY, &EnemyParam::E_P_EASY_ATTACK_ARY, &EnemyParam::E_P_EASY_LIFE_ARY},
        {&EnemyParam::E_P_NORMAL_SCORE_ARY, &EnemyParam::E_P_NORMAL_ATTACK_ARY, &EnemyParam::E_P_NORMAL_LIFE_ARY},
        {&EnemyParam::E_P_HARD_SCORE_ARY, &EnemyParam::E_P_HARD_ATTACK_ARY, &EnemyParam::E_P_HARD_LIFE_ARY},
    };
    setFromRow(columns, row, m_iScore, m_iDamage, m_iLife);
}

void EnemyBase::LifeSumSet(const FixedArray<int, 6>& row) {
    int d = Global::difficultyIndex(Global::G_DIFFICULTY_STRING);
    if (d < 0) return;
    // The row holds pairs of life gain and score by difficulty: index 0 reads slots 0 and 1, index
    // 2 reads slots 4 and 5.
    m_iLifeSum = row[2 * d];
    m_iLifeMaxScore = row[2 * d + 1];
}

void EnemyBase::RedSet(int kind) {
    if (kind == 8) m_bRedFlag = true;
}

bool EnemyBase::LifeChk(int damage) {
    // Life is not held at 0: 3 life less 5 damage leaves -2 and returns true, and later hits
    // return true as well unless the damage is negative.
    m_iLife -= damage;
    return m_iLife <= 0;
}

void EnemyBase::DispatchDelete() {
    // The event is sent on the parent, not on this clip, so listeners belong on the scene. With no
    // parent, nothing is sent.
    if (auto* scene = parent()) {
        GameEvents e(GameEvents::DELETE_EVENT);
        scene->dispatchEvent(e);
    }
}

// These empty bodies make the calls do nothing on a plain EnemyBase.
void EnemyBase::PosSet(DisplayObject*, int) {}
void EnemyBase::funcEnemyMove(const DisplayObject&) {}
void EnemyBase::EnemyAction() {}
void EnemyBase::TweenStop() {}
void EnemyBase::StopMotion() {}
// Only hides the clip. It stays on its parent, so this alone does not set off EndMotion.
void EnemyBase::RemoveChild() { visible = false; }
void EnemyBase::DurabilityMove() {}
void EnemyBase::SlashObjectPlay(double, double, double) {}
void EnemyBase::ObjDelete() {}
void EnemyBase::TweenRemove() {}
void EnemyBase::ResumeMotion() {}

}  // namespace tesk
