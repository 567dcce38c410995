// How a battle ends: the hero's fall and the continue or game-over overlay, the stage clear when
// the result overlay closes, the way back to the title from the pause menu, and the release of
// everything the battle owns before the host goes to its end frame.
#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/GameMain.h"
#include "battle/PooledEffect.h"
#include "battle/SlashEffect.h"
#include "battle/TechniqueClip.h"
#include "battle/mc_main_object.h"
#include "battle/mc_tesk_object.h"
#include "bosses/BossBase.h"
#include "bosses/ConfrontBase.h"
#include "bosses/FinishTechnique.h"
#include "bosses/mc_taikou_result.h"
#include "core/Global.h"
#include "core/events/BtnEvents.h"
#include "core/sound/SoundControl.h"
#include "core/tables/ScoreParam.h"
#include "core/trophy/TrophyParam.h"
#include "enemies/EnemyBase.h"
#include "hud/GameUiBase.h"
#include "hud/mc_gameover_object.h"
#include "hud/mc_result_object.h"
#include "online/SystemUtility.h"
#include "platform/Runtime.h"

namespace tesk {

namespace {
constexpr double ResultY = 100;

// Gives the address of the global itself, so callers can write through it. An unknown difficulty
// gives null, which callers must test.
int* runScoreOfDifficulty() {
    int* scores[] = {&Global::G_EASY_SCORE, &Global::G_NORMAL_SCORE, &Global::G_HARD_SCORE};
    int d = Global::difficultyIndex(Global::G_DIFFICULTY_STRING);
    return d < 0 ? nullptr : scores[d];
}
}  // namespace

// Acts once per defeat: both branches move G_MAIN_STATE to G_RESULT_MODE, which neither branch
// accepts on a later call. G_GAMEOVER_STATE keeps the mode in which the hero fell.
void GameMain::funcLossOpe() {
    if (rules_.m_life_num != 0) return;
    if (Global::G_MAIN_STATE == Global::G_BOSS_MODE) {
        // The boss's life is kept for the continue.
        Global::G_CONTINUE_BOSS_LIFE = m_boss_life_num;
        Global::G_CONTINUE_BOSS_LIFE_PER = funcBossLifePerGet();
        // The life figures above are stored before the boss is taken off the scene.
        if (m_mBossMc) {
            m_mBossMc->StopMotion();
            bossTakeOff();
        }
        if (tesk_) tesk_->gotoAndPlay("down");
        Global::G_GAMEOVER_STATE = Global::G_BOSS_MODE;
        Global::G_MAIN_STATE = Global::G_RESULT_MODE;
        return;
    }
    if (Global::G_MAIN_STATE != Global::G_ENEMY_MODE) return;
    // m_iLoseNumber is the row that last hurt the hero, set by removeEnemy. For row 5 the share of
    // row 4 is used; for row 0 there is no earlier row and nothing is added.
    double before = 0;
    if (m_iLoseNumber > 0 && m_iLoseNumber - 1 < m_iEnemyLen)
        before = pattern_.rows[static_cast<std::size_t>(m_iLoseNumber - 1)].share;
    // With 40 left in m_enemy_num and a share of 5 in the row before, 45 is stored. The pattern
    // number is that same earlier row, so a fall to row 0 stores -1.
    Global::G_NOW_ENEMY_NUM = rules_.m_enemy_num + before;
    Global::G_PATERN_NUM = m_iLoseNumber - 1;
    EnemyItemDelete();
    if (tesk_) tesk_->gotoAndPlay("down");
    Global::G_GAMEOVER_STATE = Global::G_ENEMY_MODE;
    Global::G_MAIN_STATE = Global::G_RESULT_MODE;
}

// Meant to be called repeatedly: it returns until the hero's clip has played from "down" to the
// label "lose", and m_mGameOver keeps a second overlay from opening.
void GameMain::GameOvarCreate() {
    Global::G_SKILL_FLAG = false;
    // The overlay waits for the fall's end and for the end of a pause.
    if (!tesk_ || tesk_->currentLabel() != "lose" || m_mGameOver || Global::G_PAUSE_FLAG) return;
    Global::G_INIT_BGM_FLAG = false;
    // From here the battle's main loop is silent. The overlay is followed by two handlers instead:
    // its removal leads to GameOverRemove, and a frame check watches for a return to the title.
    scope_.offFrame(mainLoop_);
    MouseEventRemove();
    m_mGameOver = std::make_shared<mc_gameover_object>();
    scene().addChild(m_mGameOver);
    gameOverRemoved_ = Listener([this](Event&) { GameOverRemove(); });
    scope_.listen(*m_mGameOver, events::Removed, gameOverRemoved_);
    gameOverCheck_ = Callback([this] { GameOverBackTitle(); });
    scope_.onFrame(gameOverCheck_);
    scope_.unlisten(*m_mAllUiDraw->m_mSkilBar, BtnEvents::PUSH, push_);
    m_mAllUiDraw->SkillBrnChk(rules_.m_skill_num);
    if (m_mSound) {
        m_mSound->StopBgm();
        m_mSound->ContinueBgmSet();
    }
    Runtime::current().traceEvent("gameover", std::to_string(Global::G_CONTINUE_NUM));
}

// Runs when the overlay leaves the scene and turns the player's choice into the host's next frame.
// In either case the battle is released before leaveTo, because leaveTo drops the stage that
// EffectDelete still needs.
void GameMain::GameOverRemove() {
    if (!m_mGameOver) return;
    // Read now, since AllNullSet lets the overlay go before the choice is used.
    bool continues = m_mGameOver->flag;
    scope_.unlisten(*m_mGameOver, events::Removed, gameOverRemoved_);
    if (m_mSound) m_mSound->StopBgm();
    // GameOverBackTitle sets m_bTitleFlag before it removes the overlay, and then does the release
    // itself; going on here would release and leave twice.
    if (m_bTitleFlag || !m_mcStage) return;
    scope_.offFrame(gameOverCheck_);
    AllNullSet();
    Runtime::current().traceEvent("continue", continues ? "yes" : "no");
    if (continues) {
        leaveTo(mc_main_object::CONTINUE);
        return;
    }
    // No continue was taken, so the boss life and game-over state stored by funcLossOpe are
    // overwritten.
    Global::G_CONTINUE_BOSS_LIFE = -1;
    Global::G_GAMEOVER_STATE = -2;
    // A negative score is floored: -20 is recorded as 0. In story mode the floored value also goes
    // to the score of the current difficulty.
    Global::G_MIN_SCORE = std::max(rules_.m_score_num, 0);
    if (Global::G_MODE_STATE == Global::G_STORY_MODE) {
        if (int* run = runScoreOfDifficulty()) *run = Global::G_MIN_SCORE;
    } else if (Global::G_MODE_STATE == Global::G_ENDLESS_MODE) {
        Global::G_ENDLESS_SCORE = rules_.m_score_num;
    }
    leaveTo(mc_main_object::BACK_TO_TITLE);
}

// Polled once a frame while the overlay is up; it acts when the menu has asked for the title. The
// flag is cleared at the end, so one request is served once.
void GameMain::GameOverBackTitle() {
    if (!Global::G_MENU_BACK_FLAG || !m_mcStage) return;
    if (m_mSound) m_mSound->StopBgm();
    // Has to precede the removal below, which triggers GameOverRemove.
    m_bTitleFlag = true;
    if (m_mGameOver && m_mGameOver->parent()) m_mGameOver->parent()->removeChild(*m_mGameOver);
    scope_.offFrame(gameOverCheck_);
    AllNullSet();
    leaveTo(mc_main_object::BACK_TO_TITLE);
    Global::G_MENU_BACK_FLAG = false;
}

// The stage is cleared by the closing of the result overlay. On the title path only the finishing
// clip is taken off here, and FinishBackTitle does the rest.
void GameMain::ResultRemove() {
    if (m_mFinish && m_mFinish->parent()) m_mFinish->parent()->removeChild(*m_mFinish);
    if (!m_bTitleFlag && m_mcStage) {
        if (m_mResult) scope_.unlisten(*m_mResult, events::Removed, resultRemoved_);
        scope_.offFrame(finishCheck_);
        if (Global::G_MODE_STATE == Global::G_STORY_MODE) {
            TrophyParam::FuncDiffClearChk(Global::G_DIFFICULTY_STRING, Global::G_CONTINUE_NUM);
            // G_MIN_SCORE is read, not computed, so it must already hold the score to carry on
            // when the overlay closes.
            if (int* run = runScoreOfDifficulty()) *run = Global::G_MIN_SCORE;
        } else if (Global::G_MODE_STATE == Global::G_ENDLESS_MODE) {
            TrophyParam::FuncEndlessClearChk();
            Global::G_ENDLESS_SCORE = Global::G_MIN_SCORE;
        }
        // Advanced last: FinishDefeatSocreSum picks its score row by this number, so it has to
        // stay on the finished episode until the result is done.
        Global::G_STORY_EPISODES += 1;
        AllNullSet();
        leaveTo(mc_main_object::CLEARED);
    }
    SystemUtility::GcWakeUp();
}

// The result overlay's counterpart of GameOverBackTitle, polled through finishCheck_. It also
// marks the battle as torn down, after the host has moved.
void GameMain::FinishBackTitle() {
    if (!Global::G_MENU_BACK_FLAG || !m_mcStage) return;
    scope_.offFrame(finishCheck_);
    m_bTitleFlag = true;
    // Triggers ResultRemove, which sees m_bTitleFlag and counts no clear: no trophy check, no
    // stored score, no next episode.
    if (m_mResult && m_mResult->parent()) m_mResult->parent()->removeChild(*m_mResult);
    confrontTakeOff();
    AllNullSet();
    leaveTo(mc_main_object::BACK_TO_TITLE);
    Global::G_MENU_BACK_FLAG = false;
    tornDown();
}

// Leaves a battle that is still running, so whatever may be on the scene is taken off piece by
// piece. Those removals must come before AllNullSet, which drops the pointers they go through.
void GameMain::menuBackTeardown() {
    MouseEventRemove();
    // Set ahead of the clip's removal, or SkillRemove would switch input on again and show the
    // hero during the teardown.
    m_bTitleFlag = true;
    scope_.offFrame(mainLoop_);
    if (m_mSkill) {
        // m_bZephan tells that SkillCreate registered the whirlwind's clock; for levels 1 and 2
        // there is no handler to take off.
        if (m_bZephan) scope_.offFrame(tornade_);
        if (m_mSkill->parent()) m_mSkill->parent()->removeChild(*m_mSkill);
    }
    if (Global::G_MAIN_STATE == Global::G_ENEMY_MODE) EnemyItemDelete();
    if (m_mBossSlash && m_mBossSlash->parent()) m_mBossSlash->parent()->removeChild(*m_mBossSlash);
    bossTakeOff();
    confrontTakeOff();
    AllNullSet();
    leaveTo(mc_main_object::BACK_TO_TITLE);
    Global::G_MENU_BACK_FLAG = false;
    tornDown();
}

// The finishing technique has succeeded: the boss-defeat score and the bonus, and the stage result
// over the battle, whose closing clears the stage.
void GameMain::FinishResultOpen() {
    SystemUtility::GcWakeUp();
    // Both sums have to be made before the overlay is built, as its constructor is handed the
    // score and the bonus.
    FinishDefeatSocreSum();
    BonusScoreCalc();
    Runtime::current().traceEvent("result", std::to_string(rules_.m_score_num) + " " + std::to_string(m_iBonusScore));
    m_mResult = std::make_shared<mc_result_object>(rules_.m_score_num, m_iBonusScore);
    m_mResult->y = ResultY;
    scene().addChild(m_mResult);
    m_mResult->AnimeStart();
    resultRemoved_ = Listener([this](Event&) { ResultRemove(); });
    scope_.listen(*m_mResult, events::Removed, resultRemoved_);
    // The callback is made once and reused if it exists; it is registered in place of the main
    // loop, which stops just below.
    if (!finishCheck_) finishCheck_ = Callback([this] { FinishBackTitle(); });
    scope_.onFrame(finishCheck_);
    scope_.offFrame(mainLoop_);
    Global::G_INIT_BGM_FLAG = false;
}

// The boss-defeat score of the episode, added as it is: no combo bonus and no cap.
void GameMain::FinishDefeatSocreSum() {
    // An unknown difficulty counts as the first column here, while runScoreOfDifficulty gives null
    // for it.
    int d = std::max(Global::difficultyIndex(Global::G_DIFFICULTY_STRING), 0);
    // The table row is the episode number plus 4, so episode 2 reads row 6. The sum is made in 64
    // bits: 2147483000 + 1000 would overflow an int and is held at 2147483647 instead.
    long long sum = static_cast<long long>(rules_.m_score_num) + ScoreParam::SCORE_BOSS_DEFEAT.at(Global::G_STORY_EPISODES + 4, d);
    rules_.m_score_num = static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

// ((life rate - damage taken) x 5 + best combo x 100) x the difficulty's factor, truncated; the
// life term has no floor, so a battle that took more than the life rate earns less.
void GameMain::BonusScoreCalc() {
    // Anything that is neither hard nor normal gets the easy factor.
    double factor = Global::G_DIFFICULTY_STRING == Global::G_DIFFICULTY_HARD     ? ScoreParam::S_DIFF_HARD_BONUS_MULTI
                    : Global::G_DIFFICULTY_STRING == Global::G_DIFFICULTY_NORMAL ? ScoreParam::S_DIFF_NORMAL_BONUS_MULTI
                                                                                 : ScoreParam::S_DIFF_EASY_BONUS_MULTI;
    // With 20 of the life rate left and a best combo of 12 this is 20 x 5 + 12 x 100 = 1300 before
    // the factor; a factor of 1.5 would make 1950. Damage 30 above the rate turns the life term
    // into -150.
    double bonus = (static_cast<double>(Global::G_MAX_LIFE_RATE - rules_.m_iAllDamage) * ScoreParam::S_LIFE_MULTI_NUM +
                    static_cast<double>(rules_.m_iHighCombo) * ScoreParam::S_COMBO_MULTI_NUM) *
                   factor;
    // Clamped while still a double, because converting a value outside the int range is undefined.
    m_iBonusScore = static_cast<int>(std::clamp(std::trunc(bonus), -2147483648.0, 2147483647.0));
}

// The stage pointer is cleared before the host moves, so handlers set off by the frame change see
// a battle without a stage, and a second call moves nothing.
void GameMain::leaveTo(int hostFrame) {
    mc_main_object* host = m_mcStage;
    m_mcStage = nullptr;
    if (host) host->gotoAndStop(hostFrame);
}

// The state watcher has gone with the scope, so the last state is traced here.
void GameMain::tornDown() {
    Global::G_MAIN_STATE = TornDown;
    Runtime::current().traceEvent("battle", "teardown");
}

// The common release before each leaveTo. Apart from the effects and the hit area, clips are only
// let go of, so callers first take off the scene what should vanish. EffectDelete comes first
// because it needs the stage and the length of m_mEnemySlash.
void GameMain::AllNullSet() {
    EffectDelete();
    if (m_mAllUiDraw) m_mAllUiDraw->UiDelete();
    // Every listener, handler and timer of the battle, the stroke clock and trail included.
    scope_.clear();
    if (m_mcSlash && m_mcSlash->deleteFlag) m_mcSlash->PosReset();
    if (mcHitArea && mcHitArea->parent()) mcHitArea->parent()->removeChild(*mcHitArea);
    m_mcTeskTar.reset();
    mLifeUpMc.reset();
    m_mCorivItem.reset();
    itemHandlers_.clear();
    m_mResult.reset();
    m_mGameOver.reset();
    m_mBossMc.reset();
    m_mCutin.reset();
    m_mConfrontCutin.reset();
    m_mConfront.reset();
    m_mConfrontResult.reset();
    m_mFinishCutin.reset();
    m_mFinish.reset();
    m_mBossSlash.reset();
    m_mSkill.reset();
    // The per-frame handlers index these lists by row without a size check, so the lists may be
    // emptied only after scope_.clear() has removed the handlers.
    enemy_mcA.clear();
    memberHandlers_.clear();
    memberClasses_.clear();
    keptMembers_.clear();
    m_mComboCutin.reset();
    m_mCombo.reset();
    m_mEnemySlash.clear();
    m_aDefeatMc.clear();
    m_uiArray.clear();
    pattern_.rows.clear();
    m_mAllUiDraw.reset();
    mcHitArea.reset();
}

// The marks are looked up on the scene by name, such as "m_mEnemySlash3" for row 3, and need the
// stage. The single effects are removed through their own parents and so work without it.
void GameMain::EffectDelete() {
    if (m_mcStage) {
        for (std::size_t row = 0; row < m_mEnemySlash.size(); ++row)
            if (auto mark = scene().getChildByName("m_mEnemySlash" + std::to_string(row))) scene().removeChild(*mark);
    }
    // Addresses of the members are listed, so reset() empties the members themselves and not
    // copies.
    for (auto* effect : {&m_mLifeUpEffect, &m_mCorivGetEffect, &m_mTextZuba, &m_mTextZubaba, &m_mTextDoka, &m_mTextDon}) {
        if (*effect && (*effect)->parent()) (*effect)->parent()->removeChild(**effect);
        effect->reset();
    }
}

// Takes wave and items off the scene but leaves the rest of the battle running. Rows from m_iCount
// on have not spawned and are not visited.
void GameMain::EnemyItemDelete() {
    for (int row = 0; row < m_iCount && row < static_cast<int>(enemy_mcA.size()); ++row) {
        auto member = enemy_mcA[static_cast<std::size_t>(row)];
        if (!member || member->parent() != m_mcStage) continue;
        unhookMember(row);
        if (!member->visible) member->ObjDelete();
        scene().removeChild(*member);
    }
    // The handlers are taken off directly here, since unhookMember would erase from the list being
    // walked; the list is cleared in one go afterwards.
    for (auto& [member, handler] : keptMembers_) {
        scope_.offFrame(handler);
        if (member->parent() != m_mcStage) continue;
        if (!member->visible) member->ObjDelete();
        scene().removeChild(*member);
    }
    keptMembers_.clear();
    for (auto* item : {&mLifeUpMc, &m_mCorivItem}) {
        auto it = *item;
        if (!it || it->parent() != m_mcStage) continue;
        // An item's handler is found by comparing the weak pointer's target with the item; an
        // expired entry gives null and cannot match.
        for (auto& [weak, handler] : itemHandlers_)
            if (weak.lock() == it) scope_.offFrame(*handler);
        scene().removeChild(*it);
    }
    // Keeps the length and nulls the entries, so code that indexes by row still finds a slot and
    // reads it as empty.
    enemy_mcA.assign(enemy_mcA.size(), nullptr);
}

}  // namespace tesk
