// The enemy wave: the spawner on the pattern's delays, each member driven once a frame, contact
// with the hero and the wave's end.
#include <algorithm>
#include <cstdlib>

#include "battle/GameMain.h"
#include "battle/PooledEffect.h"
#include "battle/mc_main_object.h"
#include "battle/mc_tesk_object.h"
#include "core/Global.h"
#include "core/events/GameEvents.h"
#include "core/sound/SoundControl.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyRegistry.h"
#include "enemies/StringConvert.h"
#include "hud/GameUiBase.h"
#include "online/SystemUtility.h"
#include "platform/ClipRegistry.h"
#include "platform/Runtime.h"

namespace tesk {

// The row is the number after the first underscore: "3_12" gives 12. A name without one gives -1,
// which callers must not use as an index.
int GameMain::rowOf(const DisplayObject& member) {
    auto at = member.name.find('_');
    return at == std::string::npos ? -1 : std::atoi(member.name.c_str() + at + 1);
}

// Only the first character counts, so "3_12" is of kind "3".
std::string GameMain::kindOf(const DisplayObject& member) { return member.name.substr(0, 1); }

// Either spawns the wave or, once EnemyNumChk has set G_MOFFIN_DELETE, hands over to the boss.
// Clearing G_SKILL_FLAG at the handover makes onSkillHandler refuse the button.
void GameMain::EnemyOpe() {
    if (!Global::G_MOFFIN_DELETE) {
        if (!Global::G_PAUSE_FLAG) EnemySet();
        return;
    }
    // The switch to the boss waits for a running technique and for the end of a pause.
    if (m_bSkillStop || Global::G_PAUSE_FLAG) return;
    Global::G_MAIN_STATE = Global::G_BOSS_MODE;
    Global::G_SKILL_FLAG = false;
    EnemyItemDelete();
    SystemUtility::GcWakeUp();
}

void GameMain::EnemySet() {
    if (rules_.m_life_num <= 0 || m_bComboStart || m_iCount > m_iEnemyLen) return;
    // A pending combo chance holds the spawner, and it starts only after a running technique has
    // ended.
    if (m_bComboflag) {
        if (!m_bSkillStop) ComboStart();
        return;
    }
    // Delays count from the previous spawn, because the counter restarts. Rows with frames 10, 0
    // and 20 spawn when the counter reaches 10, in that same call, and 20 calls later.
    if (m_iCount < m_iEnemyLen && pattern_.rows[static_cast<std::size_t>(m_iCount)].frame <= m_iFrameCount) {
        spawnRow(m_iCount);
        while (m_iCount < m_iEnemyLen && pattern_.rows[static_cast<std::size_t>(m_iCount)].frame == 0) spawnRow(m_iCount);
        m_iFrameCount = 0;
    }
    ++m_iFrameCount;
    // No delete event will come for a wave without rows or whose last row was skipped; nor, after a
    // combo chance, for a last row that left play while the chance ran.
    if (m_iCount >= m_iEnemyLen &&
        (m_iEnemyLen == 0 || !enemy_mcA[static_cast<std::size_t>(m_iEnemyLen - 1)] || m_bComboflagInit))
        EnemyNumChk();
}

// m_iCount moves on before either early return, so a skipped row, or one the registry cannot
// create, does not hold up the rows after it.
void GameMain::spawnRow(int i) {
    const auto& row = pattern_.rows[static_cast<std::size_t>(i)];
    m_iCount = i + 1;
    if (row.skipped) return;
    std::string className = classOfKind ? classOfKind(row.kind) : StringConvert::EnemyNameConvert(row.kind);
    auto member = EnemyRegistry::create(className, row.entry, row.speed, row.share);
    if (!member) return;
    // Must run before the row's handler and member are overwritten below, or a member still on the
    // scene from before would no longer be driven.
    keepMember(i);
    member->RedSet(row.kind);
    member->PosSet(scene().parent(), i);
    // rowOf and kindOf read row and kind back out of this name, so its form, kind text, underscore
    // and row, must be kept.
    member->name = row.kindText + "_" + std::to_string(i);
    Callback handler([this, i] { funcMcOpe(i); });
    memberHandlers_[static_cast<std::size_t>(i)] = handler;
    scope_.onFrame(handler);
    m_mEnemySlash[static_cast<std::size_t>(i)] = ClipRegistry::createAs<PooledEffect>("mc_normal_slash");
    int hero = tesk_ ? scene().getChildIndex(*tesk_) : 0;
    // Goes in one place below the hero's index, so the hero is drawn over the member: with the
    // hero at 5 it is inserted at 4. The floor of 0 covers a hero at the bottom or none at all.
    scene().addChildAt(member, static_cast<std::size_t>(std::max(hero - 1, 0)));
    enemy_mcA[static_cast<std::size_t>(i)] = member;
    memberClasses_[static_cast<std::size_t>(i)] = className;
    Runtime::current().traceEvent("spawn", std::to_string(i) + " " + className);
}

// The range check also catches the -1 from rowOf. The emptied handler makes a second call do
// nothing and tells keepMember that this row is no longer driven.
void GameMain::unhookMember(int row) {
    if (row < 0 || row >= m_iEnemyLen) return;
    auto& handler = memberHandlers_[static_cast<std::size_t>(row)];
    if (handler) scope_.offFrame(handler);
    handler = Callback();
}

void GameMain::unhookMember(const EnemyBase& member) {
    // Kept members are looked up by address first. Such a member carries the same row number as
    // its successor, so going by the row would unhook the new one.
    auto kept = std::find_if(keptMembers_.begin(), keptMembers_.end(), [&](auto& k) { return k.first.get() == &member; });
    if (kept == keptMembers_.end()) return unhookMember(rowOf(member));
    scope_.offFrame(kept->second);
    keptMembers_.erase(kept);
}

// A member of row `row` from before a combo chance, still on the scene when its row spawns again,
// keeps being driven, by a handler of its own.
void GameMain::keepMember(int row) {
    auto old = enemy_mcA[static_cast<std::size_t>(row)];
    auto& handler = memberHandlers_[static_cast<std::size_t>(row)];
    if (!old || !handler || old->parent() != m_mcStage) return;
    scope_.offFrame(handler);
    handler = Callback();
    // The handler holds the member weakly; keptMembers_ holds the owning pointer, so erasing the
    // entry leaves no ownership behind in the callback.
    std::weak_ptr<EnemyBase> weak = old;
    Callback own([this, weak] {
        if (auto m = weak.lock()) driveMember(m);
    });
    keptMembers_.push_back({old, own});
    scope_.onFrame(own);
}

void GameMain::funcMcOpe(int row) {
    if (auto member = enemy_mcA[static_cast<std::size_t>(row)]) driveMember(member);
}

// One frame of one member: move, test contact with the hero, then test the blade. While play is
// paused it is only stopped, and in combo mode also hidden; the next driven frame shows it again.
void GameMain::driveMember(const std::shared_ptr<EnemyBase>& member) {
    if (Global::G_PAUSE_FLAG || m_bComboComp) {
        if (Global::G_MAIN_STATE == Global::G_COMBO_MODE) member->visible = false;
        member->StopMotion();
        return;
    }
    member->visible = true;
    MovePos(member);
    slashCheck(member);
}

void GameMain::MovePos(const std::shared_ptr<EnemyBase>& member) {
    member->funcEnemyMove(*m_mcTeskTar);
    if (member->m_bItemFlag) LifeUpItemCreate("mc_meat_object", "meat", *member, mLifeUpMc, member.get());
    removeEnemy(member);
}

// Contact costs life only if the member can be hit, does damage and no technique is running. It
// leaves the wave's count as a kill would, but the combo is reset and nothing is scored.
void GameMain::removeEnemy(const std::shared_ptr<EnemyBase>& member) {
    if (!member->m_bHitFlag || !member->m_bDamage || m_bSkillStop || !member->hitTestObject(*m_mcTeskTar)) return;
    EffecTextOpe();
    rules_.funcLifeSub(member->GetSubDamage());
    Runtime::current().traceEvent("hurt", std::to_string(rules_.m_life_num));
    rules_.funcEnemySub(member->GetPercent());
    int row = rowOf(*member);
    // Unhooked at the first contact, so the same member cannot take life again on the next frame.
    unhookMember(*member);
    member->TweenStop();
    if (tesk_) tesk_->gotoAndPlay("damage");
    member->EnemyAction();
    rules_.funcComboReset();
    if (m_mSound) m_mSound->Tesk_Damage_Se_Play();
    // funcLossOpe derives the pattern number to store from this row if the hero falls.
    m_iLoseNumber = row;
    defeatMc.reset();
    GameEvents hurt(GameEvents::TESK_DAMAGE);
    if (m_mcStage) m_mcStage->dispatchEvent(hurt);
}

// Decides whether the wave is over, which takes all rows to have come up: with 10 in
// G_ENEMY_ALL_NUM and m_iCount at 9, one is outstanding and it returns.
void GameMain::EnemyNumChk() {
    if (Global::G_MAIN_STATE != Global::G_ENEMY_MODE || !m_mcStage) return;
    if (Global::G_ENEMY_ALL_NUM - m_iCount > 0) return;
    // A remainder can be left when the last row is through, so number and display are set to zero.
    if (rules_.m_enemy_num >= 1) {
        rules_.m_enemy_num = 0;
        m_mAllUiDraw->PercentDraw(0);
    }
    auto last = m_iEnemyLen > 0 && static_cast<int>(enemy_mcA.size()) == m_iEnemyLen
                    ? enemy_mcA[static_cast<std::size_t>(m_iEnemyLen - 1)]
                    : nullptr;
    // A missing last member, from an empty wave or a skipped row, ends the wave at once; one that
    // still does damage holds it open. EnemyOpe acts on the flag at a later call.
    if (!last || !last->m_bDamage) Global::G_MOFFIN_DELETE = true;
}

}  // namespace tesk
