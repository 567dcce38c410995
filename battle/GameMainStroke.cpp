// The swipe: press, the per-frame sampler that arms and moves the blade, release; the slash
// check of a wave member, what a hit does, and the multi-kill window.
#include <algorithm>
#include <cmath>

#include "battle/GameMain.h"
#include "battle/PooledEffect.h"
#include "battle/SlashEffect.h"
#include "battle/mc_main_object.h"
#include "battle/mc_tesk_object.h"
#include "core/Global.h"
#include "core/events/GameEvents.h"
#include "core/sound/SoundControl.h"
#include "core/tables/ScoreParam.h"
#include "enemies/EnemyBase.h"
#include "hud/GameUiBase.h"
#include "platform/Runtime.h"

namespace tesk {

namespace {
// The finger must travel more than this from touchPos before the blade is armed.
constexpr double ArmingDistance = 60;
constexpr double PoseSplitY = 300;
constexpr int MultiKillWindow = 7;

// The bonus is truncated first, so 100 with a bonus of 12.9 gives 112. The clamp on the double
// keeps the conversion to int defined.
int addClamped(int score, double bonus) {
    double sum = static_cast<double>(score) + std::trunc(bonus);
    return static_cast<int>(std::clamp(sum, -2147483648.0, 2147483647.0));
}
}  // namespace

// The listener belongs to the Press event, and the unchecked cast relies on that event being a
// PointerEvent. A press only marks the starting point; nothing can be cut until touch2 has armed
// the blade.
void GameMain::touch1(Event& e) {
    if (Global::G_PAUSE_FLAG || !m_mcStage) return;
    auto& p = static_cast<PointerEvent&>(e);
    touchPos = scene().globalToLocal({p.stageX, p.stageY});
    m_bTouchFlag = true;
    m_mcSlash->touchPosSet(touchPos.x, touchPos.y);
}

// Keeps the last two positions, older one first. sampleCount_ tells whether the older one is real
// yet, and lastX and lastY give slashCheck the point of the hit.
void GameMain::sample(Point finger) {
    samples_[0] = samples_[1];
    samples_[1] = finger;
    ++sampleCount_;
    lastX = finger.x;
    lastY = finger.y;
}

// Once a frame the stroke goes through record, arm and move. The frame that arms the blade goes
// straight on to move it, so the hit area is already in place for the members driven after it.
void GameMain::touch2() {
    if (!inputOn_ || !m_bTouchFlag || !m_mcStage) return;
    m_bMoveTouch = true;
    Point finger = scene().globalToLocal(Runtime::current().input().pointer());
    sample(finger);
    if (!m_bDisFlag) FlickDisJudge(finger);
    if (!m_bDisFlag) return;
    // A true result means the stroke is over; otherwise the hit area follows the finger and
    // m_bNowTouch allows a hit.
    if (!m_mcSlash->DisMovePos(finger.x, finger.y)) {
        m_bNowTouch = true;
        mcHitArea->x = finger.x;
        mcHitArea->y = finger.y;
    } else {
        endStroke();
    }
}

// From a press at (100, 100), a finger at (136, 148) has moved exactly 60 and is not armed; at
// (137, 148) it has moved about 60.8 and is. The arming point then becomes the start of the blade.
void GameMain::FlickDisJudge(Point finger) {
    if (std::hypot(finger.x - touchPos.x, finger.y - touchPos.y) <= ArmingDistance) return;
    touchPos = finger;
    m_bDisFlag = true;
    m_mcSlash->touchPosSet(finger.x, finger.y);
}

// The stroke's time is up: nothing more is hit until the finger lifts and presses again.
void GameMain::endStroke() {
    m_iDefeatCount = 0;
    // Clearing m_bTouchFlag makes touch2 return early until touch1 sets it. m_bDisFlag is left
    // alone here and is cleared by touch3 on release.
    m_bNowTouch = m_bMoveTouch = m_bTouchFlag = m_bDefeatFlag = false;
    m_mcSlash->PosReset();
    defeatMc.reset();
}

void GameMain::touch3() {
    if (m_mcSlash->deleteFlag) m_mcSlash->PosReset();
    m_bMoveTouch = m_bDisFlag = m_bBarrelFrag = false;
    m_iDefeatCount = 0;
    m_bTouchFlag = m_bNowTouch = false;
}

// The sampler keeps its place before the members' handlers, so input off only mutes it.
void GameMain::MouseEventRemove() {
    if (m_mcStage) {
        scope_.unlisten(scene(), events::Press, press_);
        scope_.unlisten(scene(), events::Release, release_);
    }
    inputOn_ = false;
    if (m_mcSlash->deleteFlag) m_mcSlash->PosReset();
    m_iDefeatCount = 0;
    m_bTouchFlag = m_bNowTouch = false;
}

// Undoes MouseEventRemove. Without a stage nothing is registered and inputOn_ keeps its value.
void GameMain::MouseEventAdd() {
    if (!m_mcStage) return;
    scope_.listen(scene(), events::Press, press_);
    scope_.listen(scene(), events::Release, release_);
    inputOn_ = true;
}

// Called for a member right after it has moved. A hit clears m_bNowTouch and m_bMoveTouch, so
// further members are refused until touch2 sets them again; one sample of the finger therefore
// cuts one member.
void GameMain::slashCheck(const std::shared_ptr<EnemyBase>& member) {
    if (!m_bNowTouch || !m_bMoveTouch || !member->m_bHitFlag || !member->hitTestObject(*mcHitArea)) return;
    m_bDefeatFlag = true;
    defeatMc = member;
    m_bNowTouch = m_bMoveTouch = m_bDisFlag = false;
    // The next arming distance is measured from the point of this hit: with m_bDisFlag cleared,
    // the finger has to travel more than 60 again before the next cut.
    touchPos = {lastX, lastY};
    funcDefeatEnemy(member, lastX, lastY);
    // Starts or restarts the multi-kill window, so each new hit extends the time for the next one.
    m_iEffectFrame = 1;
    // The count is the index of the new entry. Growing the list fills any slot in between with
    // null, which the pair case in multiKillStep tests for.
    if (static_cast<int>(m_aDefeatMc.size()) <= m_iDefeatCount) m_aDefeatMc.resize(static_cast<std::size_t>(m_iDefeatCount + 1));
    m_aDefeatMc[static_cast<std::size_t>(m_iDefeatCount)] = member;
    ++m_iDefeatCount;
}

// Shared by the swipe and the technique; the technique passes (0, 0) as its point. LifeChk is
// asked only while the member can be hit, and the hero strikes his pose whether or not the blow
// kills.
void GameMain::funcDefeatEnemy(const std::shared_ptr<EnemyBase>& member, double x, double y) {
    bool kills = member->m_bHitFlag && member->LifeChk(Global::G_TESK_ATTACK);
    TeskPosAction(*member);
    if (!kills) {
        member->DurabilityMove();
        // A blow that is survived ends the stroke: the player has to press again. After a kill
        // m_bTouchFlag stays as it was, so one swipe can go on to the next member.
        m_bTouchFlag = false;
        m_bNowTouch = m_bMoveTouch = m_bDisFlag = m_bDefeatFlag = false;
        touchPos = {x, y};
        defeatMc.reset();
        return;
    }
    const std::string kind = kindOf(*member);
    if (kind == "3" || kind == "6" || kind == "7") {
        ItemCreate(member);
        m_bBarrelFrag = true;
    }
    // Taken from the member's name, and -1 if that has no row. The combo number is one higher, so
    // row 0 is 1.
    int row = rowOf(*member);
    m_iComboNumber = row + 1;
    // From here the member's own handler no longer moves it or tests it against the blade and the
    // hero.
    unhookMember(*member);
    SlashEffectCreate(member, row);
    if (m_mSound) m_mSound->EnemyObjectJudge(kind);
    // Kind 4 sets the wave's remaining number to zero and adds no combo hit; other kinds add one.
    if (kind == "4") rules_.m_enemy_num = 0;
    else funcComboSum(1);
    rules_.funcEnemySub(member->GetPercent());
    rules_.funcScoreSum(member->GetSumScore());
    // Kills made by a technique do not refill the gauge that it has just spent.
    if (!m_bSkillStop) rules_.funcSkillSum(Global::G_TESK_SKILL_UP_NUM);
    // The trace prefers the class the row was spawned as; the member's own class name serves when
    // the row lies outside the list.
    const std::string& spawnedAs = row >= 0 && row < static_cast<int>(memberClasses_.size())
                                       ? memberClasses_[static_cast<std::size_t>(row)]
                                       : member->className();
    Runtime::current().traceEvent("defeat", std::to_string(row) + " " + spawnedAs);
    GameEvents defeated(GameEvents::ENEMY_DEFEATE);
    if (m_mcStage) m_mcStage->dispatchEvent(defeated);
    m_bNowTouch = m_bMoveTouch = m_bDisFlag = m_bDefeatFlag = false;
    touchPos = {x, y};
    defeatMc.reset();
    member->TweenRemove();
    // Before a second sample exists, the newest stands in for it.
    double newest = samples_[1].x, previous = sampleCount_ >= 2 ? samples_[0].x : samples_[1].x;
    member->SlashObjectPlay(rad, newest, previous);
}

// Height is tested first: a target at y 250 gives attack3 on either side. At y 400 a target right
// of the hero gives attack2, and one to the left or level with him attack1.
void GameMain::TeskPosAction(const DisplayObject& target) {
    if (!tesk_) return;
    const char* pose = target.y < PoseSplitY ? "attack3" : target.x > tesk_->x ? "attack2" : "attack1";
    tesk_->gotoAndPlay(pose);
}

// The ranges have a gap in the middle: 349 gives 3, 350 to just under 400 gives 2, and 400 gives 1
// again, as does anything farther.
int GameMain::slashPattern(double distance) { return distance > 500 ? 1 : distance < 350 ? 3 : distance < 400 ? 2 : 1; }

// Between 400 and 500 px the mark keeps the scale it was last played at.
int GameMain::TeskRangeChk(const DisplayObject& member, int row) {
    // Without a hero the distance counts as 0, which gives full scale and pattern 3. Beyond 500
    // the scale is 0.7, from 350 to under 400 it is 0.9, and nearer it is 1.0.
    double d = tesk_ ? std::hypot(member.x - tesk_->x, member.y - tesk_->y) : 0;
    auto& effect = m_mEnemySlash[static_cast<std::size_t>(row)];
    if (effect && (d > 500 || d < 400)) effect->scaleX = effect->scaleY = d > 500 ? 0.7 : d < 350 ? 1.0 : 0.9;
    return slashPattern(d);
}

// slashCheck sets the counter to 1 and each call adds one, so after six calls it stands at 7 and
// the seventh call judges the list. Two hits earn the double bonus, three or more the triple, and
// a single hit earns nothing here.
void GameMain::multiKillStep() {
    if (m_iEffectFrame >= MultiKillWindow) {
        std::size_t hits = m_aDefeatMc.size();
        if (hits == 2 && m_aDefeatMc[0] && m_aDefeatMc[1]) {
            EffecText2Ope(*m_aDefeatMc[0], *m_aDefeatMc[1]);
            rules_.m_score_num = addClamped(rules_.m_score_num, ScoreParam::G_DOUBLE_SLASH);
            m_mAllUiDraw->ScoreDraw(rules_.m_score_num);
        } else if (hits >= 3) {
            EffecText3Ope();
            rules_.m_score_num = addClamped(rules_.m_score_num, ScoreParam::G_TRIPLE_SLASH);
            m_mAllUiDraw->ScoreDraw(rules_.m_score_num);
        }
        m_aDefeatMc.clear();
        m_iEffectFrame = 0;
        m_iDefeatCount = 0;
    }
    // A counter of 0 means no window is open, so the other branch keeps the list empty between
    // windows.
    if (m_iEffectFrame >= 1 && m_iEffectFrame <= 10) {
        ++m_iEffectFrame;
    } else {
        m_iEffectFrame = 0;
        m_aDefeatMc.clear();
    }
}

// The popup is handed to the rules as a callback and held back while a technique runs; SkillRemove
// calls funcComboEffect itself for that case.
void GameMain::funcComboSum(int hits) {
    rules_.funcComboSum(hits, [this] {
        if (!m_bSkillStop) funcComboEffect();
    });
}

void GameMain::funcComboEffect() {
    if (rules_.m_combo_num <= 1 || Global::G_PAUSE_FLAG) return;
    // The bounds test guards the index, and the cast gives null for an entry that is not a
    // MovieClip; either way no popup is played.
    auto popup = std::dynamic_pointer_cast<MovieClip>(m_uiArray.size() > Global::G_COMBO_TEXT ? m_uiArray[Global::G_COMBO_TEXT] : nullptr);
    if (!popup) return;
    popup->gotoAndPlay(BattleRules::comboLabel(Global::G_COMBO_START_NUM - rules_.m_combo_num));
    funcComboText(*popup);
}

// Each digit's value is used as a frame number of its clip. A place whose clip is absent is
// skipped, and nothing changes if the rules give no digits.
void GameMain::funcComboText(MovieClip& popup) {
    auto digits = BattleRules::comboDigits(rules_.m_combo_num);
    auto num = popup.child<Container>("num");
    if (!digits || !num || rules_.m_combo_num <= 1) return;
    const std::pair<const char*, int> places[] = {{"hund", digits->hund}, {"ten", digits->ten}, {"one", digits->one}};
    for (auto& [name, frame] : places)
        if (auto digit = num->child<MovieClip>(name)) digit->gotoAndStop(frame);
}

}  // namespace tesk
