// The combo chance: earned by the wave's combo, the wave cleared and frozen for it, the hero's
// wind-up, the title cut-in and the game, and the wave resumed with the game's score.
#include <algorithm>
#include <limits>

#include "battle/ComboChoice.h"
#include "battle/GameMain.h"
#include "battle/mc_main_object.h"
#include "battle/mc_tesk_object.h"
#include "combo/ComboBase.h"
#include "combo/ComboGames.h"
#include "combo/mc_combo_cutin.h"
#include "core/Global.h"
#include "core/trophy/TrophyParam.h"
#include "enemies/EnemyBase.h"
#include "hud/GameUiBase.h"
#include "online/SystemUtility.h"
#include "platform/Runtime.h"

namespace tesk {

// Arms the chance once, as long as m_bComboflagInit stays set, then runs it as a chain of Removed
// events: funcComboOpe puts up the cut-in, its removal makes ComboCutinRemove start the game, and
// the game's removal makes ComboRemove hand the wave back. A frame watch beside each clip looks
// for a return to the menu, and m_bTitleFlag then turns the later steps of the chain into early
// returns. comboStartScore_ separates the game's score from what was gained meanwhile.
void GameMain::ComboChanceChk() {
    if (rules_.m_enemy_num > 0 && rules_.m_combo_num >= Global::G_COMBO_START_NUM && !m_bComboflagInit)
        m_bComboflag = m_bComboflagInit = true;
}

// The wave is cleared for the chance: what can still be cut leaves, the rest stays frozen.
void GameMain::ComboStart() {
    bool takenOff = false;
    for (int row = 0; row < static_cast<int>(enemy_mcA.size()); ++row) {
        auto member = enemy_mcA[static_cast<std::size_t>(row)];
        if (!member || !member->m_bHitFlag) continue;
        if (!takenOff) m_iComboNumber = row;
        takenOff = true;
        unhookMember(row);
        member->TweenStop();
        if (!member->visible) member->ObjDelete();
        if (member->parent() == m_mcStage) scene().removeChild(*member);
        member->m_bHitFlag = false;
        enemy_mcA[static_cast<std::size_t>(row)] = nullptr;
    }
    MouseEventRemove();
    int used = 0;
    // Finds the pattern row after which the share still left is no more than m_enemy_num. With
    // shares 30, 30 and 40 and m_enemy_num at 45, the first row leaves 70 and the second leaves
    // 40, so m_iComboNumber becomes 2.
    for (int k = 0; k < m_iEnemyLen; ++k) {
        used += static_cast<int>(pattern_.rows[static_cast<std::size_t>(k)].share);
        if (100 - used <= rules_.m_enemy_num) {
            m_iComboNumber = k + 1;
            break;
        }
    }
    m_iCount = m_iComboNumber;
    m_bComboStart = m_bComboComp = true;
    m_iFrameCount = 0;
}

void GameMain::funcComboOpe() {
    if (m_mComboCutin || m_mCombo || !tesk_ || !tesk_->flag) return;
    Global::COMBO_NUM = ComboChoice::draw(Runtime::current().random());
    mainLoopOff_ = true;
    tesk_->gotoAndStop("stand");
    MouseEventRemove();
    m_mComboCutin = std::make_shared<mc_combo_cutin>();
    scene().addChildAt(m_mComboCutin, static_cast<std::size_t>(scene().getChildIndex(*tesk_) + 1));
    comboCutinRemoved_ = Listener([this](Event&) { ComboCutinRemove(); });
    scope_.listen(*m_mComboCutin, events::Removed, comboCutinRemoved_);
    comboCutinWatch_ = Callback([this] { ComboCutinBackTitle(); });
    scope_.onFrame(comboCutinWatch_);
}

void GameMain::ComboCutinRemove() {
    if (m_mComboCutin) scope_.unlisten(*m_mComboCutin, events::Removed, comboCutinRemoved_);
    scope_.offFrame(comboCutinWatch_);
    if (m_bTitleFlag || !m_mcStage) return;
    m_mComboCutin.reset();
    Global::G_NOW_SOCRE = rules_.m_score_num;
    if (!m_mCombo) TrophyParam::FuncFirstComboCanceChk();
    Global::G_PAUSE_FLAG = false;
    // Later gains are measured from this mark, so it must equal the score handed to the game on
    // the next line.
    comboStartScore_ = rules_.m_score_num;
    m_mCombo = makeComboGame(Global::COMBO_NUM, rules_.m_score_num);
    if (!m_mCombo) {
        // With no game there is no removal to wait for, so the wave is resumed directly and
        // comboScore falls back on G_NOW_SOCRE.
        ComboRemove();
        return;
    }
    scene().addChildAt(m_mCombo, static_cast<std::size_t>(tesk_ ? scene().getChildIndex(*tesk_) + 1 : 0));
    m_mCombo->init();
    comboWatch_ = Callback([this] {
        // The menu check goes first: its teardown sets m_bTitleFlag, which makes the score check
        // return within the same frame.
        ComboBackTitle();
        ComboScoreChk();
    });
    scope_.onFrame(comboWatch_);
    comboRemoved_ = Listener([this](Event&) { ComboRemove(); });
    scope_.listen(*m_mCombo, events::Removed, comboRemoved_);
    if (tesk_) tesk_->gotoAndStop("stand");
    SystemUtility::GcWakeUp();
}

void GameMain::ComboCutinBackTitle() {
    if (Global::G_MENU_BACK_FLAG && m_mComboCutin) comboBackTeardown(*m_mComboCutin);
}

void GameMain::ComboBackTitle() {
    if (Global::G_MENU_BACK_FLAG && m_mCombo) comboBackTeardown(*m_mCombo);
}

void GameMain::comboBackTeardown(DisplayObject& clip) {
    // Must be set before the clip is removed, because the removal runs ComboCutinRemove or
    // ComboRemove, which would otherwise start the game or resume the wave.
    m_bTitleFlag = true;
    scope_.offFrame(comboCutinWatch_);
    scope_.offFrame(comboWatch_);
    if (auto* holder = clip.parent()) holder->removeChild(clip);
    EnemyItemDelete();
    menuBackTeardown();
}

// Items taken while the game ran count on top of its score.
int GameMain::comboScore() const {
    // The game's score already includes the starting score, so only the change since then is
    // added: started at 1000, with 1500 from the game and m_score_num now at 1050, the result is
    // 1550. Summing in long long keeps the total from overflowing before the clamp.
    long long score = static_cast<long long>(m_mCombo ? m_mCombo->ScoreGetter() : Global::G_NOW_SOCRE) +
                      rules_.m_score_num - comboStartScore_;
    return static_cast<int>(std::clamp<long long>(score, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void GameMain::ComboScoreChk() {
    if (m_bTitleFlag || !m_mAllUiDraw) return;
    long long shown = static_cast<long long>(Global::G_NOW_SOCRE) + rules_.m_score_num - comboStartScore_;
    m_mAllUiDraw->ScoreDraw(static_cast<int>(std::clamp<long long>(shown, 0, std::numeric_limits<int>::max())));
}

void GameMain::ComboRemove() {
    if (m_mCombo) scope_.unlisten(*m_mCombo, events::Removed, comboRemoved_);
    scope_.offFrame(comboWatch_);
    if (m_bTitleFlag || !m_mcStage) return;
    mainLoopOff_ = false;
    MouseEventAdd();
    m_iFrameCount = 0;
    // m_bComboflagInit stays set, so ComboChanceChk does not arm the chance again after this.
    m_bComboflag = false;
    Global::G_MAIN_STATE = Global::G_ENEMY_MODE;
    Global::G_SKILL_FLAG = true;
    // Has to come before m_mCombo is released, since comboScore reads the game's score through it.
    rules_.m_score_num = comboScore();
    m_mAllUiDraw->ScoreDraw(rules_.m_score_num);
    m_mCombo.reset();
    showChild("black_alpha", false);
    m_bComboComp = false;
    if (tesk_) tesk_->gotoAndStop("stand");
    SystemUtility::GcWakeUp();
}

}  // namespace tesk
