// The boss part of a stage: the boss built when the wave has ended (and again after a failed
// finishing technique or in a battle continued at the boss), its talk cut-in, the battle driving it
// once a frame, cuts that hurt it, its attacks that hurt the hero, its life on the HUD, and the win
// that sends it into the confrontation.
#include <cmath>

#include "battle/GameMain.h"
#include "battle/PooledEffect.h"
#include "battle/mc_main_object.h"
#include "battle/mc_tesk_object.h"
#include "bosses/mc_Vaxo_object.h"
#include "bosses/mc_orvane_object.h"
#include "bosses/mc_pelk_object.h"
#include "bosses/mc_sorn_object.h"
#include "bosses/mc_wendrel_object.h"
#include "core/Global.h"
#include "core/events/GameEvents.h"
#include "core/sound/SoundControl.h"
#include "hud/BossTalkCutin.h"
#include "hud/GameUiBase.h"
#include "online/SystemUtility.h"
#include "platform/ClipRegistry.h"
#include "platform/Runtime.h"

namespace tesk {

// The hero may be null and is passed on as such. An episode outside 1 to 5 has no boss, and
// bossBuild gives up when it gets null.
std::shared_ptr<BossBase> GameMain::StageBossCreate(int episode) {
    auto hero = std::static_pointer_cast<MovieClip>(tesk_);
    switch (episode) {
        case 1: return std::make_shared<mc_Vaxo_object>(hero, m_aBossData);
        case 2: return std::make_shared<mc_sorn_object>(hero, m_aBossData);
        case 3: return std::make_shared<mc_pelk_object>(hero, m_aBossData);
        case 4: return std::make_shared<mc_wendrel_object>(hero, m_aBossData);
        case 5: return std::make_shared<mc_orvane_object>(hero, m_aBossData);
        default: return nullptr;
    }
}

// Handles only the changes of state around the boss; its movement and hits run in BossHitOpe, a
// frame handler of its own. The order is a priority: a due cut-in goes before a dead hero, and
// that before a pending fault.
void GameMain::BossOpe() {
    if (!m_mBossMc) {
        bossBuild();
        return;
    }
    if (m_mBossMc->m_bCutinFlag) {
        Global::G_MAIN_STATE = Global::G_CUTIN_MODE;
        // Cleared as it is used; otherwise CutinRemove's return to boss mode would open the cut-in
        // again.
        m_mBossMc->m_bCutinFlag = false;
    } else if (rules_.m_life_num <= 0) {
        // A confrontation lost with the last life ends the battle here.
        GameEvents hurt(GameEvents::TESK_DAMAGE);
        // Reaches TeskDamageEvent, which redraws the life bar and then runs funcLossOpe.
        scene().dispatchEvent(hurt);
    } else if (m_bFault) {
        Global::G_MAIN_STATE = Global::G_CONFRONT_MODE;
        if (tesk_) tesk_->gotoAndPlay("skill");
        m_bFault = false;
    }
}

// Covers three starts: a fresh boss, one rebuilt after its life was already used up, and one
// continued with a saved life. m_boss_life_num outlives the boss object and tells the first two
// apart.
void GameMain::bossBuild() {
    if (Global::G_MOFFIN_DELETE && m_mSound) m_mSound->BossBgmSet();
    SystemUtility::GcWakeUp();
    m_mBossMc = StageBossCreate(Global::G_STORY_EPISODES);
    if (!m_mBossMc) return;
    Container& host = scene();
    int hero = tesk_ ? host.getChildIndex(*tesk_) : -1;
    host.addChildAt(m_mBossMc, static_cast<std::size_t>(hero + 1));
    if (tesk_) m_mBossMc->EffectAdd(host, *tesk_);
    m_mBossMc->addChild(m_mBossSlash);
    m_boss_life_max = m_mBossMc->GetBossLife();
    // The member starts at 100, so a first build takes the other branch and loads the full life.
    // At 0 the new boss is marked as beaten straight away, unless the hero has no life left, in
    // which case BossOpe ends the battle.
    if (m_boss_life_num <= 0) {
        m_boss_life_num = 0;
        m_mBossMc->NowSetBossLife(0);
        if (rules_.m_life_num > 0) funcBossWin();
    } else {
        m_boss_life_num = m_boss_life_max;
        m_mBossMc->NowSetBossLife(m_boss_life_num);
    }
    // A saved life of 0 or more overrides the value chosen above, and -1 means none is saved. It
    // is reset so that a later rebuild does not use it again; the funcBossWin call matters only
    // for a saved life of 0.
    if (Global::G_CONTINUE_BOSS_LIFE >= 0) {
        m_boss_life_num = Global::G_CONTINUE_BOSS_LIFE;
        m_mBossMc->NowSetBossLife(m_boss_life_num);
        Global::G_CONTINUE_BOSS_LIFE = -1;
        funcBossWin();
    }
    // Worked out after both branches above, so that the percentage fits the life finally chosen.
    m_boss_life_per = static_cast<int>(funcBossLifePerGet());
    // Only a fresh boss makes its entrance. The others start fighting at once, so skills are
    // enabled here, as CutinRemove does after the talk.
    if (!m_bFault && Global::G_GAMEOVER_STATE != Global::G_BOSS_MODE) {
        m_mBossMc->InitMove();
    } else {
        Global::G_SKILL_FLAG = true;
        m_mBossMc->StartMoton();
        m_bFault = false;
    }
    bossHitOpe_ = Callback([this] { BossHitOpe(); });
    scope_.onFrame(bossHitOpe_);
    bossRemoved_ = Listener([this](Event&) { BossRemove(); });
    // However the boss leaves the scene, its removal ends in BossRemove, which stops the frame
    // handler and lets the object go.
    scope_.listen(*m_mBossMc, events::Removed, bossRemoved_);
}

// One frame of the fight: hold or resume, move the boss, pass to the confrontation if it is due,
// then test the blade against the boss and the boss against the hero.
void GameMain::BossHitOpe() {
    // This copy keeps the boss alive for the whole call, even if an event dispatched below leads
    // to BossRemove.
    auto boss = m_mBossMc;
    if (!boss) return;
    if (Global::G_PAUSE_FLAG || m_bTitleFlag || Global::G_MENU_BACK_FLAG) {
        boss->StopMotion();
        // Remembers the stop so that ResumeMotion is called once, on the first frame that is no
        // longer held.
        m_bBossStop = true;
        return;
    }
    if (m_bBossStop) {
        boss->ResumeMotion();
        m_bBossStop = false;
    }
    boss->BossMoveOpe();
    if (boss->m_bConfrontFlag) {
        // Ends the handler for later frames only; the rest of this call still runs.
        scope_.offFrame(bossHitOpe_);
        Global::G_MAIN_STATE = Global::G_CONFRONT_MODE;
        if (tesk_) tesk_->gotoAndPlay("skill");
    }
    // A cut does not disarm the blade: the boss stops being slashable by itself.
    if (m_bNowTouch && m_bMoveTouch && boss->m_bHitFlag) {
        // During a volley the blade is tested against the projectiles alone, so the body cannot be
        // cut until the volley is over.
        if (boss->m_bEffectAttack) {
            if (boss->EffectDeleteDitection(*mcHitArea)) projectileCut();
        } else if (auto body = boss->getChildByName("boss"); body && body->hitTestObject(*mcHitArea)) {
            // The guard is worn down before it is tested, so the cut that brings it to 0 already
            // counts as a full hit. Outside a hit frame the guard is still reduced, but there is
            // neither damage nor reward.
            boss->BossDurabilitySub();
            if (boss->m_iDurability <= 0 && boss->HitFrameChk())
                funcBossHit(lastX);
            else if (boss->HitFrameChk())
                funcBossHit_dura(lastX);
        }
    }
    if (!boss->m_bDamage || !m_mcTeskTar) return;
    if (!boss->m_bEffectAttack) {
        auto area = boss->getChildByName("hitarea");
        // m_bSkillStop shields the hero from both blows and projectiles. GiveDamageStop follows
        // only a blow of the body.
        if (area && !m_bSkillStop && area->hitTestObject(*m_mcTeskTar)) {
            bossHurtsHero(*boss);
            boss->GiveDamageStop();
        }
    } else if (!m_bSkillStop && boss->EffectDitection(*m_mcTeskTar)) {
        bossHurtsHero(*boss);
    }
    GameEvents hurt(GameEvents::TESK_DAMAGE);
    // Sent on each frame that gets this far, hit or not, which is harmless to the display because
    // TeskDamageEvent redraws from the current numbers. The host can be gone once the battle has
    // handed over.
    if (m_mcStage) m_mcStage->dispatchEvent(hurt);
}

// Changes the numbers and plays the reaction but leaves the HUD alone; BossHitOpe's event
// afterwards draws the reduced life.
void GameMain::bossHurtsHero(BossBase& boss) {
    if (tesk_) tesk_->gotoAndPlay("damage");
    rules_.funcLifeSub(boss.GetDamage());
    Runtime::current().traceEvent("hurt", std::to_string(rules_.m_life_num));
    EffecTextOpe();
    rules_.funcComboReset();
    if (m_mSound) m_mSound->Tesk_Damage_Se_Play();
}

// A projectile cut in a volley: combo, score and gauge, never the boss's life.
void GameMain::projectileCut() {
    rules_.funcSkillSum(Global::G_TESK_SKILL_UP_NUM);
    funcComboSum(1);
    rules_.funcScoreSum(m_mBossMc->GetScoreSum());
    if (tesk_) tesk_->gotoAndPlay("attack3");
    if (m_mSound) m_mSound->RandomEnemySlashSE();
    // Sent after the sums above, since BossDamageEvent draws score and gauge from them.
    GameEvents damaged(GameEvents::BOSS_DAMEAGE);
    scene().dispatchEvent(damaged);
}

void GameMain::funcBossHit(double x) {
    auto boss = m_mBossMc;
    boss->BossDamageMotion();
    // In episode 2 a boss with this flag set keeps its life, yet the hit still plays its motion
    // and earns the full rewards.
    bool armoured = Global::G_STORY_EPISODES == 2 && boss->m_bNoDamageOn;
    if (!armoured) funcBossLifeSub(Global::G_TESK_ATTACK);
    boss->NowSetBossLife(m_boss_life_num);
    Runtime::current().traceEvent("boss_hit", std::to_string(m_boss_life_num));
    bossHitRewards(x);
}

void GameMain::funcBossHit_dura(double x) {
    m_mBossMc->BossDamageMotion_Dura();
    Runtime::current().traceEvent("boss_guard", std::to_string(m_boss_life_num));
    bossHitRewards(x);
}

// What a full and a guarded hit both bring: the mark, combo, score, gauge, pose and sound.
void GameMain::bossHitRewards(double x) {
    auto boss = m_mBossMc;
    if (boss->m_dInMc) SlashEffectCreate2(*boss->m_dInMc);
    funcComboSum(1);
    rules_.funcScoreSum(boss->GetScoreSum());
    // Hits made while m_bSkillStop is set do not charge the skill gauge.
    if (!m_bSkillStop) rules_.funcSkillSum(Global::G_TESK_SKILL_UP_NUM);
    BossMotionTeskAttack(x);
    if (m_mSound) m_mSound->RandomEnemySlashSE();
    GameEvents damaged(GameEvents::BOSS_DAMEAGE);
    scene().dispatchEvent(damaged);
}

void GameMain::BossMotionTeskAttack(double x) {
    if (!tesk_ || !m_mBossMc || !m_mBossMc->m_dInMc) return;
    const auto& inner = *m_mBossMc->m_dInMc;
    // The middle of the body is measured in the boss clip's own coordinates. With y -300 and
    // height 200 it lies at -200, so x decides: 100 gives attack1 and 500 gives attack2. A middle
    // below the origin gives attack3 whatever x is.
    const char* pose = inner.y + inner.height() / 2 > 0 ? "attack3" : x < 320 ? "attack1" : "attack2";
    tesk_->gotoAndPlay(pose);
}

// The one boss mark lives in the boss clip: just above its body, centred on it.
void GameMain::SlashEffectCreate2(const DisplayObject& inner) {
    if (!m_mBossMc || !m_mBossSlash) return;
    BossBase& boss = *m_mBossMc;
    if (m_mBossSlash->parent() != &boss) boss.addChild(m_mBossSlash);
    boss.setChildIndex(*m_mBossSlash, static_cast<std::size_t>(boss.getChildIndex(inner) + 1));
    // Bounds are taken in the boss's space because the mark is its child; halving them finds the
    // centre wherever the body's own origin lies.
    Rect b = inner.getBounds(&boss);
    m_mBossSlash->x = b.x + b.width / 2;
    m_mBossSlash->y = b.y + b.height / 2;
    m_mBossSlash->rotation = EffectRadiSub(inner);
    m_mBossSlash->scaleX = m_mBossSlash->scaleY = 1;
    // The pattern depends on the body's distance from the boss's origin: a body at (30, -40) is 50
    // away.
    m_mBossSlash->replay("slash_ptn" + std::to_string(slashPattern(std::hypot(inner.x, inner.y))));
}

void GameMain::BossDamageEvent() {
    m_mAllUiDraw->PercentDraw(m_boss_life_per);
    m_mAllUiDraw->SkillBrnChk(rules_.m_skill_num);
    m_mAllUiDraw->ScoreDraw(rules_.m_score_num);
    // May mark the boss as beaten, so it relies on funcBossLifeSub having run before the event was
    // sent.
    funcBossWin();
    rules_.skillRollOver();
}

void GameMain::funcBossWin() {
    if (m_boss_life_num > 0 || !m_mBossMc) return;
    // Repeated calls on a beaten boss set the flag again but report the win only the first time.
    if (!m_mBossMc->m_bWinFlag && !m_mBossMc->m_bConfrontFlag)
        Runtime::current().traceEvent("boss_win", m_mBossMc->className());
    m_mBossMc->m_bWinFlag = true;
    SystemUtility::GcWakeUp();
}

// Life 95 of 300 less 20 leaves 75, shown as 25. The percentage is cut to a whole number, so 2 of
// 300 shows 0 while the boss still lives; an overshoot such as -10 is brought back to 0.
void GameMain::funcBossLifeSub(int points) {
    m_boss_life_num -= points;
    m_boss_life_per = static_cast<int>(funcBossLifePerGet());
    if (m_boss_life_num <= 0) m_boss_life_num = m_boss_life_per = 0;
}

// A full life of 0 (a damaged data file) reads as a boss already beaten.
double GameMain::funcBossLifePerGet() const {
    return m_boss_life_max > 0 ? static_cast<double>(m_boss_life_num) / m_boss_life_max * 100 : 0;
}

// Can run twice for one boss, from the removal listener and again from bossTakeOff; the second
// call finds no boss and does nothing more.
void GameMain::BossRemove() {
    scope_.offFrame(bossHitOpe_);
    if (auto boss = m_mBossMc) {
        boss->ObjDelete();
        scope_.unlisten(*boss, events::Removed, bossRemoved_);
    }
    m_mBossMc.reset();
}

// Takes the boss and what it put on the scene off it; its removal listener lets it go.
void GameMain::bossTakeOff() {
    if (!m_mBossMc) return;
    auto boss = m_mBossMc;
    if (m_mcStage) boss->EffectRemoveChild(scene());
    if (boss->parent()) boss->parent()->removeChild(*boss);
    // Called directly as well, for a boss that had no parent and so sent no removal event.
    BossRemove();
}

// The talk cut-in.

std::shared_ptr<MovieClip> GameMain::StageCutinCreate() {
    static const char* const classes[] = {"mc_cutin_object", "mc_cutin_object_2", "mc_cutin_pelk_object",
                                          "mc_cutin_object_4", "mc_cutin_object_5"};
    int episode = Global::G_STORY_EPISODES;
    return episode >= 1 && episode <= 5 ? ClipRegistry::create(classes[episode - 1]) : nullptr;
}

// Hands the frame over to the cut-in: the main loop and the touch input go off, and CutinRemove
// puts both back once the clip has left the scene.
void GameMain::CutinCreate() {
    Global::G_SKILL_FLAG = false;
    if (m_mCutin) return;
    SystemUtility::GcWakeUp();
    scope_.offFrame(mainLoop_);
    MouseEventRemove();
    m_mCutin = StageCutinCreate();
    if (!m_mCutin) {
        // Without a clip no removal event would ever come, so the battle is resumed directly.
        CutinRemove();
        return;
    }
    m_mCutin->x = m_mCutin->y = 0;
    cutinBackTitle_ = Callback([this] { CutinBackTitle(); });
    // With the main loop off, nothing in funcGameCheck notices a return to the menu, so this
    // watcher does it.
    scope_.onFrame(cutinBackTitle_);
    cutinRemoved_ = Listener([this](Event&) { CutinRemove(); });
    scope_.listen(*m_mCutin, events::Removed, cutinRemoved_);
    scene().addChild(m_mCutin);
    m_mCutin->gotoAndPlay(2);
    m_mAllUiDraw->UpUiChange();
}

void GameMain::CutinRemove() {
    // CutinBackTitle sets the title flag before it removes the clip; without this test that
    // removal would start the battle again.
    if (m_bTitleFlag || !m_mcStage) return;
    scope_.offFrame(cutinBackTitle_);
    if (m_mCutin) scope_.unlisten(*m_mCutin, events::Removed, cutinRemoved_);
    // Drops a stroke begun before the talk, so that it cannot cut the boss on the first frame
    // back.
    m_bNowTouch = m_bTouchFlag = false;
    MouseEventAdd();
    scope_.onFrame(mainLoop_);
    Global::G_MAIN_STATE = Global::G_BOSS_MODE;
    m_mAllUiDraw->PercentDraw(m_boss_life_per);
    Global::G_SKILL_FLAG = true;
    if (m_mBossMc) m_mBossMc->BackMove();
    m_mCutin.reset();
    SystemUtility::GcWakeUp();
}

// The order matters: the title flag first, then the clip and the boss while the host is still
// there, and only then the jump to the title frame and the final teardown.
void GameMain::CutinBackTitle() {
    if (!Global::G_MENU_BACK_FLAG || !m_mcStage) return;
    scope_.offFrame(cutinBackTitle_);
    m_bTitleFlag = true;
    if (m_mCutin && m_mCutin->parent()) m_mCutin->parent()->removeChild(*m_mCutin);
    bossTakeOff();
    AllNullSet();
    leaveTo(mc_main_object::BACK_TO_TITLE);
    Global::G_MENU_BACK_FLAG = false;
    tornDown();
}

bool GameMain::cutinWaits() const {
    if (!m_mCutin) return false;
    int frame = m_mCutin->currentFrame();
    // Episode 3's cut-in pauses on frames of its own; the others share the stop frames of
    // BossTalkCutin.
    if (Global::G_STORY_EPISODES == 3) return frame == 17 || frame == 85;
    for (int stop : BossTalkCutin::StopFrames)
        if (frame == stop) return true;
    return false;
}

// Special techniques on the boss: projectiles one by one in a volley, else a full hit that no guard
// absorbs.
void GameMain::BossSkillHit() {
    auto boss = m_mBossMc;
    if (!boss || !boss->m_bHitFlag) return;
    if (boss->m_bEffectAttack) {
        int episode = Global::G_STORY_EPISODES;
        // Episode 5 checks as many projectiles as are in play and episode 3 checks one; in other
        // episodes a volley gives the technique nothing to hit.
        int count = episode == 5 ? boss->EffectNowNumGet() : episode == 3 ? 1 : 0;
        for (int i = 0; i < count; ++i)
            if (boss->EffectSkillDeleteDitection(i)) {
                if (m_mSound) m_mSound->RandomEnemySlashSE();
                funcComboSum(1);
                rules_.funcScoreSum(boss->GetScoreSum());
                GameEvents damaged(GameEvents::BOSS_DAMEAGE);
                scene().dispatchEvent(damaged);
            }
    } else if (boss->HitFrameChk()) {
        // A technique has no finger position, so 0 is passed, which picks the left-hand pose
        // unless the body is low.
        funcBossHit(0);
    }
    // Set even when nothing was struck, but not when the boss could not be hit at all, since that
    // case has already returned.
    m_bSkillHit = true;
}

}  // namespace tesk
