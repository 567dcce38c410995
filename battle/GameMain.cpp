// The controller's construction, its main loop and state table, the countdown and the handlers
// of the battle's own events.
#include "battle/GameMain.h"

#include "battle/PooledEffect.h"
#include "battle/SlashEffect.h"
#include "battle/TechniqueClip.h"
#include "battle/mc_main_object.h"
#include "battle/mc_tesk_object.h"
#include "core/Global.h"
#include "core/events/BtnEvents.h"
#include "core/events/GameEvents.h"
#include "core/events/PauseEvents.h"
#include "core/sound/SoundControl.h"
#include "core/tables/OtherParam.h"
#include "core/trophy/TrophyParam.h"
#include "enemies/EnemyBase.h"
#include "hud/GameUiBase.h"
#include "hud/mc_ready_fight.h"
#include "online/SystemUtility.h"
#include "platform/ClipRegistry.h"
#include "platform/Runtime.h"

namespace tesk {

namespace {
const char* modeName(int mode) {
    switch (mode) {
        case Global::G_STORY_MODE: return "story";
        case Global::G_TREANING_MODE: return "training";
        case Global::G_ENDLESS_MODE: return "endless";
        default: return "other";
    }
}
}  // namespace

// A child that is not on the scene is passed over silently, so callers may name clips that only
// some stages have.
void GameMain::showChild(const char* name, bool on) {
    if (auto c = scene().getChildByName(name)) c->visible = on;
}

const char* GameMain::stateName(int state) {
    switch (state) {
        case Global::G_START_MODE: return "start";
        case Global::G_ENEMY_MODE: return "enemy";
        case Global::G_COMBO_MODE: return "combo";
        case Global::G_BOSS_MODE: return "boss";
        case Global::G_FINISH_MODE: return "finish";
        case Global::G_RESULT_MODE: return "result";
        case Global::G_CUTIN_MODE: return "cutin";
        case Global::G_CONFRONT_MODE: return "confront";
        case TornDown: return "teardown";
        default: return "other";
    }
}

GameMain::GameMain(mc_main_object& scene, const std::vector<std::shared_ptr<DisplayObject>>& uiArray,
                   std::shared_ptr<DisplayObject> heroTarget, const EnemyData& enemyData, BossData bossData,
                   std::shared_ptr<SoundControl> sound, const std::string& patternSource)
    : m_mcStage(&scene),
      m_mcTeskTar(std::move(heroTarget)),
      m_uiArray(uiArray),
      m_mSound(std::move(sound)),
      m_aBossData(std::move(bossData)),
      tesk_(scene.child<mc_tesk_object>("tesk")),
      rules_(Global::G_MAX_ENEMY, Global::G_MIN_SCORE) {
    Runtime::current().traceEvent("stage", std::to_string(Global::G_STORY_EPISODES) + " " +
                                               Global::G_DIFFICULTY_STRING + " " + modeName(Global::G_MODE_STATE));
    Global::G_INIT_BGM_FLAG = true;

    m_mcSlash = std::make_unique<SlashEffect>(scene, scope_);
    mcHitArea = ClipRegistry::create("mc_hit_area");
    // Falls back to a bare clip of the same name when the registry has none, because the blade is
    // dereferenced from here on, for instance by BossHitOpe's hit tests, without a null check.
    if (!mcHitArea) mcHitArea = std::make_shared<MovieClip>("mc_hit_area");
    mcHitArea->visible = false;
    m_mvSkillInfo = ClipRegistry::createAs<PooledEffect>("mc_skill_info_anim_1");
    m_mvSkillInfo->stop();
    m_mvSkillInfo->visible = false;

    // Has to come before the continue handling below, since continueResumeRow walks pattern_.rows
    // and m_iEnemyLen, which are filled here.
    EnemyDataAnalyze(enemyData, patternSource);
    if (Global::G_GAMEOVER_STATE == Global::G_ENEMY_MODE) {
        continueResumeRow();
        Global::G_MAIN_STATE = Global::G_START_MODE;
    }
    // Boss mode is set only for the rest of the construction: the HUD block below tests it and
    // then puts the start state back, so a continued boss battle also opens with the countdown.
    if (Global::G_GAMEOVER_STATE == Global::G_BOSS_MODE) {
        rules_.m_enemy_num = 0;
        Global::G_MAIN_STATE = Global::G_BOSS_MODE;
    }

    m_mAllUiDraw = std::make_unique<GameUiBase>(scene);
    m_mAllUiDraw->ScoreDraw(rules_.m_score_num);
    m_mAllUiDraw->PercentDraw(static_cast<int>(rules_.m_enemy_num));
    // Replaces the wave gauge of 0 just drawn with the boss's saved percentage. The countdown
    // later finds its way to the boss through G_GAMEOVER_STATE, not through G_MAIN_STATE.
    if (Global::G_MAIN_STATE == Global::G_BOSS_MODE && Global::G_GAMEOVER_STATE == Global::G_BOSS_MODE) {
        m_mAllUiDraw->PercentDraw(static_cast<int>(Global::G_CONTINUE_BOSS_LIFE_PER));
        m_mAllUiDraw->UpUiChange();
        Global::G_MAIN_STATE = Global::G_START_MODE;
    }

    mainLoop_ = Callback([this] { funcGameCheck(); });
    sampler_ = Callback([this] { touch2(); });
    press_ = Listener([this](Event& e) { touch1(e); });
    release_ = Listener([this](Event&) { touch3(); });
    // The main loop is registered ahead of the sampler and the state watch, so the order of these
    // calls is part of the per-frame order.
    scope_.onFrame(mainLoop_);
    scope_.listen(scene, events::Press, press_);
    scope_.onFrame(sampler_);
    scope_.listen(scene, events::Release, release_);
    pause_ = Listener([this](Event&) { onPauseMc(); });
    resume_ = Listener([this](Event&) { onResumeMc(); });
    // Pause and resume are heard on the host's parent, so a host without a parent gets neither.
    if (auto* root = scene.parent()) {
        scope_.listen(*root, PauseEvents::PAUSE, pause_);
        scope_.listen(*root, PauseEvents::RESUME, resume_);
    }
    push_ = Listener([this](Event&) { onSkillHandler(); });
    // The HUD must already exist here and in hookEvents, since both listen on its skill bar.
    scope_.listen(*m_mAllUiDraw->m_mSkilBar, BtnEvents::PUSH, push_);

    scene.gotoAndStop("main");
    scene.addChild(mcHitArea);
    m_mAllUiDraw->BackGraoundDraw(scene);
    Global::G_TESK_CHILD_INDEX = m_mcTeskTar ? scene.getChildIndex(*m_mcTeskTar) : 0;
    if (tesk_) tesk_->visible = true;
    makePooledEffects();
    hookEvents();
    TeskParamSet();
    int difficulty = Global::difficultyIndex(Global::G_DIFFICULTY_STRING);
    // Episodes count from 1 and table rows from 0, so episode 3 reads row 2. An unknown difficulty
    // reads column 0 here, whereas TeskParamSet leaves its values as they were.
    Global::G_COMBO_START_NUM = OtherParam::COMBO_START_NUM.at(Global::G_STORY_EPISODES - 1, difficulty < 0 ? 0 : difficulty);
    stateWatch_ = Callback([this] { traceState(); });
    scope_.onFrame(stateWatch_);
    SystemUtility::GcWakeUp();
}

// The registered callbacks capture this, so they are dropped before any member they use is
// destroyed.
GameMain::~GameMain() { scope_.clear(); }

Container& GameMain::scene() const { return *m_mcStage; }

// Sizes the four per-row vectors to the number of rows read, so that one row number indexes the
// member, its slash mark, its handler and its class name alike. An empty pattern gives a length of
// 0 and empty vectors.
void GameMain::EnemyDataAnalyze(const EnemyData& data, const std::string& source) {
    pattern_ = EnemyPattern::read(data, source);
    m_iEnemyLen = static_cast<int>(pattern_.rows.size());
    Global::G_ENEMY_ALL_NUM = m_iEnemyLen;
    enemy_mcA.assign(static_cast<std::size_t>(m_iEnemyLen), nullptr);
    m_mEnemySlash.assign(static_cast<std::size_t>(m_iEnemyLen), nullptr);
    memberHandlers_.assign(static_cast<std::size_t>(m_iEnemyLen), Callback());
    memberClasses_.assign(static_cast<std::size_t>(m_iEnemyLen), "");
}

// After a fall in the wave: the first row whose consumption leaves the saved gauge; row 0 when
// none does. The row used is kept in G_PATERN_NUM.
void GameMain::continueResumeRow() {
    // A saved row of 0 needs no search: m_iCount still holds its initial 0.
    if (Global::G_PATERN_NUM == 0) return;
    int sum = 0;
    for (int k = 0; k < m_iEnemyLen; ++k) {
        // With shares 10, 20 and 30 and a gauge of 75, row 0 leaves 90, which is too much, and row
        // 1 leaves 70, so the wave resumes at row 1. Each share is cut to a whole number before it
        // is added.
        sum += static_cast<int>(pattern_.rows[static_cast<std::size_t>(k)].share);
        if (100 - sum <= rules_.m_enemy_num) {
            m_iCount = k;
            Global::G_PATERN_NUM = k;
            return;
        }
    }
    m_iCount = 0;
    Global::G_PATERN_NUM = 0;
}

// Copies the hero's numbers for the chosen difficulty into Global. The order of the three tables
// must match the indices difficultyIndex gives out; a negative index means an unknown difficulty
// and changes nothing.
void GameMain::TeskParamSet() {
    const FixedArray<int, 6>* rows[] = {&OtherParam::EASY_TESK_PARAM_ARR, &OtherParam::NORMAL_TESK_PARAM_ARR,
                                        &OtherParam::HARD_TESK_PARAM_ARR};
    int d = Global::difficultyIndex(Global::G_DIFFICULTY_STRING);
    if (d < 0) return;
    const auto& row = *rows[d];
    Global::G_MAX_LIFE_RATE = row[0];
    Global::G_TESK_SKILL_1 = row[1];
    Global::G_TESK_SKILL_2 = row[2];
    Global::G_TESK_SKILL_3 = row[3];
    Global::G_TESK_ATTACK = row[4];
    Global::G_TESK_SKILL_UP_NUM = row[5];
}

// These listeners ignore the event object and the handlers read the current numbers instead, so a
// sender has to update rules_ before it dispatches.
void GameMain::hookEvents() {
    skillUp_ = Listener([this](Event&) { SkillUpEvent(); });
    scope_.listen(*m_mAllUiDraw->m_mSkilBar, GameEvents::SKILL_UP, skillUp_);
    damage_ = Listener([this](Event&) { TeskDamageEvent(); });
    defeat_ = Listener([this](Event&) { EnemyDefeatEvent(); });
    lifeUp_ = Listener([this](Event&) { ItemGetEvent(); });
    deleted_ = Listener([this](Event&) { EnemyNumChk(); });
    bossDamage_ = Listener([this](Event&) { BossDamageEvent(); });
    Container& host = scene();
    scope_.listen(host, GameEvents::TESK_DAMAGE, damage_);
    scope_.listen(host, GameEvents::ENEMY_DEFEATE, defeat_);
    scope_.listen(host, GameEvents::LIFE_UP, lifeUp_);
    scope_.listen(host, GameEvents::BOSS_DAMEAGE, bossDamage_);
    scope_.listen(host, GameEvents::DELETE_EVENT, deleted_);
}

void GameMain::funcGameCheck() {
    // While this is set the whole step is skipped, including the menu-back check below, so
    // whatever runs meanwhile has to watch that flag itself.
    if (mainLoopOff_) return;
    multiKillStep();
    // Consumed once: the state set here is picked up by ModeOperation further down, so
    // funcComboOpe already runs in this same frame unless the menu flag intervenes.
    if (m_bComboStart) {
        if (tesk_) tesk_->gotoAndPlay("skill");
        Global::G_MAIN_STATE = Global::G_COMBO_MODE;
        showChild("black_alpha", true);
        m_bComboStart = false;
    }
    if (Global::G_MENU_BACK_FLAG) {
        menuBackTeardown();
        // Leaves before ModeOperation so that no state handler works on objects the teardown has
        // just released.
        return;
    }
    ModeOperation();
}

// Runs one handler a frame for the current state; a handler moves the battle on by writing
// G_MAIN_STATE, which takes effect at the next call. Most states also fix whether skills may be
// used.
void GameMain::ModeOperation() {
    switch (Global::G_MAIN_STATE) {
        case Global::G_START_MODE:
            Global::G_SKILL_FLAG = false;
            funcCountDown();
            break;
        case Global::G_ENEMY_MODE:
            Global::G_SKILL_FLAG = true;
            EnemyOpe();
            break;
        // The skill flag is left alone here: bossBuild or CutinRemove turns it on when the fight
        // itself begins.
        case Global::G_BOSS_MODE: BossOpe(); break;
        case Global::G_RESULT_MODE: GameOvarCreate(); break;
        case Global::G_CUTIN_MODE:
            Global::G_SKILL_FLAG = false;
            CutinCreate();
            break;
        case Global::G_CONFRONT_MODE:
            Global::G_SKILL_FLAG = false;
            ConfrontOpe();
            break;
        case Global::G_FINISH_MODE:
            Global::G_SKILL_FLAG = false;
            FinishSkillCreate();
            break;
        case Global::G_COMBO_MODE:
            Global::G_SKILL_FLAG = false;
            funcComboOpe();
            break;
        // Needs its own empty case, because the default would send a torn-down battle back to the
        // countdown.
        case TornDown: break;
        default: Global::G_MAIN_STATE = Global::G_START_MODE; break;
    }
}

void GameMain::funcCountDown() {
    // The banner waits while the app is away or the game is paused.
    if (!Global::G_ACTIVE_MODE || Global::G_PAUSE_FLAG) return;
    // The first call puts up the banner, starts it and picks the music; later calls only wait for
    // the banner to raise its flag.
    if (!m_startFlag) {
        if (!fight) {
            fight = std::make_shared<mc_ready_fight>();
            fight->stop();
            int hero = tesk_ ? scene().getChildIndex(*tesk_) : -1;
            // Places the banner directly above the hero. Without a hero the index is -1 + 1 = 0,
            // the bottom of the scene.
            scene().addChildAt(fight, static_cast<std::size_t>(hero + 1));
        }
        showChild("black_out", false);
        fight->play();
        m_startFlag = true;
        if (tesk_) tesk_->gotoAndStop("start");
        if (m_mSound) {
            if (Global::G_GAMEOVER_STATE == Global::G_BOSS_MODE) m_mSound->BossBgmSet();
            else m_mSound->EnemyBgmSet();
        }
        return;
    }
    if (!fight || !fight->flag) return;
    // A battle continued at the boss skips the wave, and the HUD is switched to its boss layout
    // before the first boss frame.
    if (Global::G_GAMEOVER_STATE == Global::G_BOSS_MODE) {
        Global::G_MAIN_STATE = Global::G_BOSS_MODE;
        m_mAllUiDraw->UpUiChange();
    } else {
        Global::G_MAIN_STATE = Global::G_ENEMY_MODE;
    }
    if (tesk_) tesk_->gotoAndStop("stand");
    scene().removeChild(*fight);
    fight.reset();
}

void GameMain::traceState() {
    auto& rt = Runtime::current();
    // tracedState_ starts at -1, so the first frame reports the opening state; after that only a
    // change is reported.
    if (Global::G_MAIN_STATE != tracedState_) {
        tracedState_ = Global::G_MAIN_STATE;
        rt.traceEvent("battle", stateName(tracedState_));
    }
    traceScore();
}

void GameMain::traceScore() {
    if (rules_.m_score_num == tracedScore_) return;
    tracedScore_ = rules_.m_score_num;
    Runtime::current().traceEvent("score", std::to_string(tracedScore_));
}

void GameMain::TeskDamageEvent() {
    // Outside the wave the percentage display may be showing the boss's life, so the wave gauge
    // must not overwrite it.
    if (Global::G_MAIN_STATE == Global::G_ENEMY_MODE) m_mAllUiDraw->PercentDraw(static_cast<int>(rules_.m_enemy_num));
    m_mAllUiDraw->LifeBarDraw(rules_.m_life_num);
    // Comes after the life bar is redrawn, so the bar already shows the final value when the loss
    // is handled.
    funcLossOpe();
}

void GameMain::EnemyDefeatEvent() {
    m_mAllUiDraw->PercentDraw(static_cast<int>(rules_.m_enemy_num));
    m_mAllUiDraw->SkillBrnChk(rules_.m_skill_num);
    m_mAllUiDraw->ScoreDraw(rules_.m_score_num);
    ComboChanceChk();
    TrophyParam::FuncBorderComboOverChk(rules_.m_combo_num);
    TrophyParam::FuncBorderScoreOverChk(rules_.m_score_num);
    // Kept last: the skill display and the checks above work with the numbers as they stood before
    // the rollover.
    rules_.skillRollOver();
}

void GameMain::ItemGetEvent() {
    m_mAllUiDraw->LifeUpDraw(rules_.m_life_num);
    m_mAllUiDraw->ScoreDraw(rules_.m_score_num);
}

}  // namespace tesk
