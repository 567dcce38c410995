#pragma once
// The battle controller of one stage attempt. The bootstrap builds it once the stage's data are in;
// it owns every object of the battle, runs the per-frame main loop on the host and dispatches on
// Global::G_MAIN_STATE: countdown, enemy wave, boss part, finish and result, fall and game over.
// Everything it registers goes through one scope, so the teardown is that scope cleared.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleRules.h"
#include "battle/EnemyPattern.h"
#include "bosses/FrozenClips.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"

namespace tesk {

class BossBase;
class ConfrontBase;
class FinishTechnique;
class ComboBase;
class EnemyBase;
class GameUiBase;
class PooledEffect;
class SlashEffect;
class SoundControl;
class TechniqueClip;
class mc_combo_cutin;
class mc_gameover_object;
class mc_main_object;
class mc_ready_fight;
class mc_result_object;
class mc_taikou_result;
class mc_tesk_object;

class GameMain {
public:
    // Slot 0 the boss's parameter rows, slot 1 its pattern rows.
    using BossData = std::array<std::vector<std::string>, 2>;
    // Global::G_MAIN_STATE once the battle has been torn down.
    static constexpr int TornDown = 10;
    // The trace's name of a battle state.
    static const char* stateName(int state);
    // The class a pattern row's kind spawns when set (tests put members of their own in the wave);
    // else the kind table's.
    static inline std::function<std::string(int kind)> classOfKind;

    // `patternSource` names the pattern file in messages about rows that are skipped.
    GameMain(mc_main_object& scene, const std::vector<std::shared_ptr<DisplayObject>>& uiArray,
             std::shared_ptr<DisplayObject> heroTarget, const EnemyData& enemyData, BossData bossData = {},
             std::shared_ptr<SoundControl> sound = nullptr, const std::string& patternSource = "enemy pattern");
    ~GameMain();
    GameMain(const GameMain&) = delete;
    GameMain& operator=(const GameMain&) = delete;

    // What tests and the benchmark read of a running battle.
    const BattleRules& numbers() const { return rules_; }
    const std::vector<std::shared_ptr<EnemyBase>>& members() const { return enemy_mcA; }
    int spawned() const { return m_iCount; }
    bool strokeArmed() const { return m_bDisFlag; }
    bool bladeReady() const { return m_bNowTouch; }
    const std::shared_ptr<MovieClip>& blade() const { return mcHitArea; }
    const std::shared_ptr<TechniqueClip>& technique() const { return m_mSkill; }
    GameUiBase* hud() const { return m_mAllUiDraw.get(); }
    const std::shared_ptr<ComboBase>& comboGame() const { return m_mCombo; }
    int comboResumeRow() const { return m_iComboNumber; }

    // The boss, while it is on the scene, and its talk cut-in while it shows.
    const std::shared_ptr<BossBase>& boss() const { return m_mBossMc; }
    const std::shared_ptr<MovieClip>& talkCutin() const { return m_mCutin; }
    // The confrontation's intro cut-in, game and result clip, and the finish talk cut-in and the
    // finishing clip, each while it exists.
    const std::shared_ptr<MovieClip>& confrontCutin() const { return m_mConfrontCutin; }
    const std::shared_ptr<ConfrontBase>& confrontGame() const { return m_mConfront; }
    const std::shared_ptr<mc_taikou_result>& confrontResult() const { return m_mConfrontResult; }
    const std::shared_ptr<MovieClip>& finishCutin() const { return m_mFinishCutin; }
    const std::shared_ptr<FinishTechnique>& finishClip() const { return m_mFinish; }

private:

    // Construction and the main loop.
    void EnemyDataAnalyze(const EnemyData& data, const std::string& source);
    void continueResumeRow();
    void TeskParamSet();
    void makePooledEffects();
    void hookEvents();
    void funcGameCheck();
    void ModeOperation();
    void funcCountDown();
    void traceState();
    void TeskDamageEvent();
    void EnemyDefeatEvent();
    void ItemGetEvent();

    // The wave.
    void EnemyOpe();
    void EnemySet();
    void spawnRow(int row);
    void funcMcOpe(int row);
    void driveMember(const std::shared_ptr<EnemyBase>& member);
    void keepMember(int row);
    void unhookMember(const EnemyBase& member);
    void MovePos(const std::shared_ptr<EnemyBase>& member);
    void removeEnemy(const std::shared_ptr<EnemyBase>& member);
    void EnemyNumChk();
    void unhookMember(int row);
    static int rowOf(const DisplayObject& member);
    static std::string kindOf(const DisplayObject& member);

    // The swipe and the slash.
    void touch1(Event& e);
    void touch2();
    void touch3();
    void MouseEventAdd();
    void MouseEventRemove();
    void FlickDisJudge(Point finger);
    void endStroke();
    void slashCheck(const std::shared_ptr<EnemyBase>& member);
    void funcDefeatEnemy(const std::shared_ptr<EnemyBase>& member, double x, double y);
    void TeskPosAction(const DisplayObject& target);
    int TeskRangeChk(const DisplayObject& member, int row);
    void multiKillStep();
    void sample(Point finger);

    // The rules' side effects on the HUD and the popup.
    void funcComboSum(int hits);
    void funcComboEffect();
    void funcComboText(MovieClip& popup);
    void traceScore();

    // Items.
    void ItemCreate(const std::shared_ptr<EnemyBase>& member);
    void LifeUpItemCreate(const std::string& className, const std::string& name, const DisplayObject& from,
                          std::shared_ptr<EnemyBase>& slot, const DisplayObject* above = nullptr);
    void LifeUpEnemyHit(const std::shared_ptr<EnemyBase>& item, const std::shared_ptr<Callback>& handler);
    void ItemDefeat(const std::shared_ptr<EnemyBase>& item, const std::shared_ptr<Callback>& handler);
    void unhookItem(const std::shared_ptr<Callback>& handler);

    // Special skills.
    void SkillUpEvent();
    void onSkillHandler();
    void SkillCreate();
    void TornadeEvent();
    void HitTimingChk();
    void SkillHitRangeChk();
    void EnemyHitSkill();
    void SkillRemove();

    // The boss part.
    void BossOpe();
    void bossBuild();
    std::shared_ptr<BossBase> StageBossCreate(int episode);
    void BossHitOpe();
    void bossHurtsHero(BossBase& boss);
    void projectileCut();
    void funcBossHit(double x);
    void funcBossHit_dura(double x);
    void bossHitRewards(double x);
    void BossMotionTeskAttack(double x);
    void SlashEffectCreate2(const DisplayObject& inner);
    void BossDamageEvent();
    void funcBossWin();
    void funcBossLifeSub(int points);
    double funcBossLifePerGet() const;
    void BossRemove();
    void bossTakeOff();
    void BossSkillHit();
    std::shared_ptr<MovieClip> StageCutinCreate();
    void CutinCreate();
    void CutinRemove();
    void CutinBackTitle();
    // The talk cut-in stands on a frame where it waits for a tap.
    bool cutinWaits() const;

    // The confrontation and the finishing technique.
    void ConfrontOpe();
    void ConfrontCutin();
    void ConfrontCutinRemove();
    void ConfrontResult(bool won);
    void ConfrontResultRemove();
    void ConfrontRemove();
    void confrontWon();
    void confrontLost();
    void FinishSkillCreate();
    void FinishCutinCreate();
    void FinishCutinRemove();
    void FinishObjectGet(int episode);
    void finishFailed();
    void FinishFailedSocreSub();
    void confrontTakeOff();

    // Stage end.
    void funcLossOpe();
    void GameOvarCreate();
    void GameOverRemove();
    void GameOverBackTitle();
    void ResultRemove();
    void FinishBackTitle();
    void menuBackTeardown();
    void AllNullSet();
    void EffectDelete();
    void EnemyItemDelete();
    void FinishResultOpen();
    void FinishDefeatSocreSum();
    void BonusScoreCalc();
    void leaveTo(int hostFrame);
    void tornDown();

    // The combo chance.
    void ComboChanceChk();
    void ComboStart();
    void funcComboOpe();
    void ComboCutinRemove();
    void ComboCutinBackTitle();
    void ComboBackTitle();
    void ComboScoreChk();
    void ComboRemove();
    void comboBackTeardown(DisplayObject& clip);
    int comboScore() const;

    // Pause.
    void onPauseMc();
    void onResumeMc();

    // Effects.
    void EffecTextOpe();
    void EffecText2Ope(const DisplayObject& a, const DisplayObject& b);
    void EffecText3Ope();
    void SlashEffectCreate(const std::shared_ptr<EnemyBase>& member, int row);
    // The slash mark's pattern for a target at this distance.
    static int slashPattern(double distance);
    double EffectRadiSub(const DisplayObject& clip);
    void LifeUpEffect();
    void CorivGetEffect();

    Container& scene() const;
    void showChild(const char* name, bool on);

    // The host, none once the battle has handed over to an end frame.
    mc_main_object* m_mcStage;
    std::shared_ptr<DisplayObject> m_mcTeskTar;
    std::vector<std::shared_ptr<DisplayObject>> m_uiArray;
    std::shared_ptr<SoundControl> m_mSound;
    BossData m_aBossData;
    std::shared_ptr<mc_tesk_object> tesk_;

    Scope scope_;
    std::unique_ptr<GameUiBase> m_mAllUiDraw;
    std::unique_ptr<SlashEffect> m_mcSlash;
    std::shared_ptr<MovieClip> mcHitArea;
    std::shared_ptr<PooledEffect> m_mvSkillInfo;
    std::shared_ptr<mc_ready_fight> fight;

    BattleRules rules_;
    EnemyPattern pattern_;
    int m_iEnemyLen = 0;
    int m_iCount = 0;
    int m_iFrameCount = 0;
    std::vector<std::shared_ptr<EnemyBase>> enemy_mcA;
    std::vector<std::shared_ptr<PooledEffect>> m_mEnemySlash;
    std::vector<Callback> memberHandlers_;
    std::vector<std::string> memberClasses_;  // as spawned, for the trace
    int m_iLoseNumber = 0;
    bool m_startFlag = false;
    bool m_bTitleFlag = false;
    bool m_bSkillStop = false;

    // The stroke. Only the two newest finger samples are ever read: they are kept with a count.
    Point touchPos;
    std::array<Point, 2> samples_{};
    long long sampleCount_ = 0;
    double lastX = 0, lastY = 0;
    bool m_bTouchFlag = false, m_bMoveTouch = false, m_bDisFlag = false, m_bNowTouch = false;
    bool m_bDefeatFlag = false, m_bBarrelFrag = false;
    // Presses and releases are heard and the sampler works.
    bool inputOn_ = true;
    std::weak_ptr<DisplayObject> defeatMc;
    int m_iEffectFrame = 0;
    std::vector<std::shared_ptr<EnemyBase>> m_aDefeatMc;
    int m_iDefeatCount = 0;
    double rad = 0;

    // Special skills.
    std::shared_ptr<TechniqueClip> m_mSkill;
    int m_iSkillLevel = 0;
    bool m_bSkillHit = false, m_bZephan = false, m_bZephanNow = false;
    int m_iTornadeCount = 0, m_iZephanFrame = 0;

    // Items: the newest food and the newest coin; older ones run their own handlers.
    std::shared_ptr<EnemyBase> mLifeUpMc, m_mCorivItem;
    std::vector<std::pair<std::weak_ptr<EnemyBase>, std::shared_ptr<Callback>>> itemHandlers_;

    // Stage end.
    std::shared_ptr<mc_gameover_object> m_mGameOver;
    std::shared_ptr<mc_result_object> m_mResult;
    int m_iBonusScore = 0;
    // The confrontation and the finishing technique.
    std::shared_ptr<MovieClip> m_mConfrontCutin;
    std::shared_ptr<ConfrontBase> m_mConfront;
    std::shared_ptr<mc_taikou_result> m_mConfrontResult;
    std::shared_ptr<MovieClip> m_mFinishCutin;
    bool m_bFinishCutin = false;
    std::shared_ptr<FinishTechnique> m_mFinish;
    int m_iCurrentNum = 0;
    // What a pause stopped of them, played again on the resume.
    FrozenClips confrontHeld_, finishHeld_;
    Listener confrontCutinRemoved_, confrontResultRemoved_, confrontRemoved_, finishCutinRemoved_;

    // The boss part.
    std::shared_ptr<BossBase> m_mBossMc;
    int m_boss_life_num = 100;
    int m_boss_life_max = 0;
    int m_boss_life_per = 0;
    bool m_bFault = false;
    bool m_bBossStop = false;
    std::shared_ptr<PooledEffect> m_mBossSlash;
    std::shared_ptr<MovieClip> m_mCutin;
    Callback bossHitOpe_, cutinBackTitle_;
    Listener bossRemoved_, cutinRemoved_, bossDamage_;

    // The combo chance: earned and not finished, earned in this battle, the wave cleared for it
    // (the wind-up is due), the remaining members frozen, and the row the wave resumes from.
    bool m_bComboflag = false, m_bComboflagInit = false, m_bComboStart = false, m_bComboComp = false;
    int m_iComboNumber = 0;
    std::shared_ptr<mc_combo_cutin> m_mComboCutin;
    std::shared_ptr<ComboBase> m_mCombo;
    // The main loop stays registered (keeping its place before the members' handlers) but is off
    // while the cut-in and the game run.
    bool mainLoopOff_ = false;
    // The battle's score when the game began: what items add meanwhile is kept on top of its score.
    int comboStartScore_ = 0;
    Listener comboCutinRemoved_, comboRemoved_;
    Callback comboCutinWatch_, comboWatch_;
    // Members from before a combo chance still in play when their row is spawned again: each is
    // driven by a handler of its own.
    std::vector<std::pair<std::shared_ptr<EnemyBase>, Callback>> keptMembers_;

    // Pooled effects.
    std::shared_ptr<PooledEffect> m_mLifeUpEffect, m_mCorivGetEffect, m_mTextZuba, m_mTextZubaba, m_mTextDoka,
        m_mTextDon;

    // What the trace has last said.
    int tracedState_ = -1;
    int tracedScore_ = -1;

    Callback mainLoop_, sampler_, tornade_, hitTiming_, stateWatch_;
    Listener press_, release_, pause_, resume_, push_, skillUp_, damage_, defeat_, lifeUp_, deleted_;
    Listener skillRemoved_, gameOverRemoved_, resultRemoved_;
    Callback gameOverCheck_, finishCheck_;
};

}  // namespace tesk
