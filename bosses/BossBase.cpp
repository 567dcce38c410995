/*
 * Runs a boss through a table of moves, each row holding a move id, a delay and a life threshold.
 * BossMoveOpe starts the current row, tweens and frame checks carry it out, and onMoveComp closes
 * it, picks the next row and reopens m_bMoveFlag. A hit interrupts this with a flash, after which
 * the timeline may run on into a knock-back that also ends in onMoveComp. While the boss is
 * paused, frozen_ records what was running, and timeline and tween changes are written there until
 * ResumeMotion.
 */
#include "bosses/BossBase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "bosses/BossDataRows.h"
#include "core/Global.h"
#include "core/data/DataFiles.h"
#include "core/events/GameEvents.h"
#include "core/sound/SoundControl.h"
#include "core/tables/BossParam.h"
#include "platform/ClipRegistry.h"
#include "platform/Runtime.h"
#include "shell/RootScene.h"

namespace tesk {

BossBase::BossBase(const std::string& className, std::shared_ptr<MovieClip> hero, const BossData& data,
                   BossValues values)
    : MovieClip(className), values_(std::move(values)), m_mTesk(std::move(hero)) {
    m_mBossNavi = ClipRegistry::create("mc_boss_navi");
    scaleX = scaleY = m_nDefaultScaleX;
    red_color_transform.redMultiplier = 2;
    red_color_transform.redOffset = 150;
    // The callbacks are kept as members because the same object has to be given to onFrame and
    // later to offFrame, and likewise to listen and unlisten.
    hitChk_ = Callback([this] { HitChk(); });
    finishChk_ = Callback([this] { FinishChk(); });
    normalDamage_ = Callback([this] { NormalDamage(); });
    duraDamage_ = Callback([this] { DuraDamage(); });
    windowUpDamage_ = Callback([this] { WindowUpDamage(); });
    damageMotionChk_ = Listener([this](Event&) { DamageMotionChk(); });
    atkFinishChk_ = Listener([this](Event&) { AtkFinishChk(); });

    gotoAndStop(values_.startLabel);
    x = values_.startX;
    y = values_.startY;
    ParamSetter(data[0]);
    MotionSet(data[1]);
    m_iMotion = m_iResetNum = 0;
    m_bLastPattern = false;
    m_bMoveFlag = false;
}

BossBase::~BossBase() { release(); }

// Picks the row by the position of the difficulty in the list of names. An unknown difficulty, a
// missing row or an unreadable one leaves life, score and powers as they were.
void BossBase::ParamSetter(const std::vector<std::string>& rows) {
    const auto& names = datafiles::difficulties();
    auto it = std::find(names.begin(), names.end(), Global::G_DIFFICULTY_STRING);
    if (it == names.end()) return;
    auto row = static_cast<std::size_t>(it - names.begin());
    std::string file = datafiles::bossParam(values_.stage);
    if (row >= rows.size()) {
        std::fprintf(stderr, "tesk: %s: no row for %s\n", file.c_str(), it->c_str());
        return;
    }
    auto words = readBossRow(rows[row], static_cast<std::size_t>(BossParam::recordLength(values_.stage)), file, row);
    if (!words) return;
    BossLife = (*words)[0];
    iDamageScore = (*words)[1];
    // The whole record is kept, life and score included, so the word numbers given to power()
    // count from the start of the row.
    m_mMotionPower = *words;
}

void BossBase::MotionSet(const std::vector<std::string>& rows) {
    std::string file = datafiles::bossPattern(values_.stage, Global::G_DIFFICULTY_STRING);
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (auto words = readBossRow(rows[k], 3, file, k)) {
            // The three lists grow together and an unreadable row adds to none of them, so one
            // index always fits all three.
            m_aMotionId.push_back((*words)[0]);
            m_aDelay.push_back((*words)[1]);
            m_aLife.push_back((*words)[2]);
        }
    // The first row of the second phase; the row after the last counts as a change.
    int len = patternLength();
    // With thresholds 50, 50, 20, 20 the first difference lies between rows 1 and 2, so
    // m_iChangeLife becomes 2. With equal thresholds throughout it stays at the row count, which
    // onMoveComp takes as no further phase.
    m_iChangeLife = len;
    for (int k = 0; k + 1 < len; ++k)
        if (m_aLife[static_cast<std::size_t>(k)] != m_aLife[static_cast<std::size_t>(k + 1)]) {
            m_iChangeLife = k + 1;
            break;
        }
}

// Entry and start.

void BossBase::InitMove() {
    m_bMoveFlag = false;
    Tween wait = Tween::wait(scope_, 0.3);
    wait.onComplete([this] {
        // The entry counts as finished once only; a second InitMove must not raise the cut-in flag
        // again.
        if (m_bStartComp) return;
        m_bCutinFlag = true;
        m_bStartComp = true;
    });
    if (values_.entryOnMoveTween)
        setMoveTween(wait);
    else
        setSecondTween(wait);
}

void BossBase::BackMove() {
    Tween wait = Tween::wait(scope_, values_.backMoveSeconds);
    wait.onComplete([this] {
        m_bMoveFlag = true;
        // A target beyond the right edge makes sideRight() true, so the next move that asks for a
        // side starts from the right.
        m_nTarPosX = stageWidth() + 500;
        if (values_.startDepth != Depth::Unchanged && m_mTesk)
            DepthChange(values_.startDepth == Depth::InFront, *m_mTesk);
        enterPhase();
    });
    if (values_.backMoveOnSecondTween)
        setSecondTween(wait);
    else
        setMoveTween(wait);
}

void BossBase::StartMoton() {
    m_bMoveFlag = true;
    enterPhase();
}

void BossBase::enterPhase() { traceValue("boss", className() + " " + std::to_string(phase_)); }

// The pattern step and the move end.

void BossBase::BossMoveOpe() {
    // A pass or a telegraphed attack clears this flag when it begins, which keeps a row from being
    // started twice while it still runs.
    if (!m_bMoveFlag) return;
    if (BossLife <= 0 || m_iMotion < 0 || m_iMotion >= patternLength()) {
        onMoveComp();
        return;
    }
    int id = m_aMotionId[static_cast<std::size_t>(m_iMotion)];
    // StartMotion answers false when it starts nothing for this id; the row is then closed at
    // once, so that the pattern moves on.
    if (StartMotion(id))
        traceValue("boss_move", std::to_string(id));
    else
        onMoveComp();
}

std::optional<int> BossBase::thresholdAt(int row) const {
    if (row < 0 || row >= patternLength()) return std::nullopt;
    return m_aLife[static_cast<std::size_t>(row)];
}

// The common end of passes, attacks, knock-backs and skipped rows. It must run once per move,
// since each call steps the pattern forward.
void BossBase::onMoveComp() {
    if (values_.clearTweenAtMoveEnd) clearMoveTween();
    // A landing left standing would hurt the hero during the next move.
    m_bDamage = false;
    // A pending confrontation takes the place of the next row: m_iMotion stays where it is and
    // m_bMoveFlag is not raised here.
    if (m_bWinFlag) {
        nowPower = power(values_.confrontWord);
        m_bConfrontFlag = true;
        m_bWinFlag = false;
        onMoveEnd();
        return;
    }
    m_bMoveFlag = true;
    beforeNextRow();
    ++m_iMotion;
    int len = patternLength();
    // The threshold is that of the row about to play. With thresholds 50, 50, 20, 20, 1, 1 and
    // life 40 after row 0, row 1 asks for 50, so the boss jumps to row 2, loops back to row 2 from
    // then on, and has its next change at row 4. Life of exactly 50 stays in the phase.
    auto threshold = thresholdAt(m_iMotion);
    // A phase whose next phase would start past the pattern's end has none.
    if (!m_bLastPattern && threshold && *threshold > BossLife && m_iChangeLife < len) {
        m_iMotion = m_iResetNum = m_iChangeLife;
        // The test of m_iChangeLife against the row count guarantees a value here, and the loop
        // below stays within the same bounds.
        int next = *thresholdAt(m_iChangeLife);
        if (next == 0 || next == 1) m_bLastPattern = true;
        for (int j = m_iChangeLife; j < len; ++j)
            if (*thresholdAt(j) != next) {
                m_iChangeLife = j;
                break;
            }
        ++phase_;
        enterPhase();
    } else if (!m_bLastPattern) {
        // Without a phase change the rows of the current phase repeat: with a change at row 2 and
        // a reset row of 0, the order is 0, 1, 0, 1.
        if (m_iMotion >= m_iChangeLife) m_iMotion = m_iResetNum;
    } else if (m_iMotion >= len - 1) {
        m_iMotion = m_iResetNum;
    }
    m_bSpecialFlag = false;
    m_bMovePlay = false;
    m_iNoDamage = false;
    onMoveEnd();
}

// Frame scripts.

void BossBase::addFrameScripts(std::initializer_list<int> frames, const std::function<void()>& script) {
    for (int f : frames) addFrameScript(f, script);
}

void BossBase::addEndScripts(std::initializer_list<int> frames, const char* eventType) {
    // The script keeps the bare pointer, so eventType must outlive the boss's frame scripts, as a
    // string constant does. The timeline stops before the event goes out, because a listener may
    // start it again.
    addFrameScripts(frames, [this, eventType] {
        stop();
        GameEvents done(eventType);
        dispatchEvent(done);
    });
}

void BossBase::hideHitArea() {
    if (auto area = getChildByName("hitarea")) area->visible = false;
}

void BossBase::landingSound() {
    if (auto* s = sound()) s->Boss_Landing_Se_Play();
}

// Passes.

double BossBase::passEndX(bool, bool fromRight) const {
    // The end lies off the side opposite the start: with a 640 wide stage and a passDistance of
    // 200, a pass from the right runs from 840 to -200.
    return fromRight ? -values_.passDistance : stageWidth() + values_.passDistance;
}

void BossBase::SpeedMove(double passY, int depthMoves) {
    if (m_mTesk)
        for (int i = 0; i < depthMoves; ++i) DepthChange(false, *m_mTesk);
    runPass("move", passY);
}

void BossBase::SpeedMove_depth(double passY) {
    if (m_mTesk) DepthChange(true, *m_mTesk);
    runPass("stand", passY);
}

void BossBase::runPass(const std::string& label, double passY) {
    // A hit check or flash left from the last move would go on changing the hit flag, colours and
    // timeline during the pass.
    scope_.offFrame(hitChk_);
    stopFlashes();
    m_bHitFlag = false;
    visible = true;
    y = passY;
    // The side has to be read before m_nTarPosX is overwritten below, as sideRight() is worked out
    // from it. The new target is where this pass ends, so by default the next one enters from that
    // side.
    bool fromRight = sideRight();
    x = fromRight ? stageWidth() + values_.passDistance : -values_.passDistance;
    scaleX = (fromRight ? 1 : -1) * m_nDefaultScaleX;
    m_nTarPosX = passEndX(label == "stand", fromRight);
    gotoAndStop(label);
    TweenProps props;
    props.to.x = m_nTarPosX;
    props.seconds = values_.passSeconds;
    // Row delays are in frames, 30 to the second: a delay of 15 holds the pass back for half a
    // second.
    props.delay = rowDelay() / 30.0;
    props.ease = Ease::QuadIn;
    Tween pass = Tween::to(scope_, self(), props);
    pass.onStart([this] {
        if (auto* s = sound()) s->Boss_Move_Se_Play();
    });
    pass.onComplete([this] { onMoveComp(); });
    setMoveTween(pass);
    m_bMoveFlag = false;
}

// Telegraphed attacks.

void BossBase::placeForAttack(double atX, double atY, double scaleRight, double scaleLeft) {
    m_bSpecialFlag = true;
    m_bMoveFlag = false;
    visible = false;
    x = atX;
    y = atY;
    scaleX = (sideRight() ? scaleRight : scaleLeft) * m_nDefaultScaleX;
}

// Clears every check that could still act on the timeline. A leftover end listener could close the
// new move early through onMoveComp.
void BossBase::stopEarlierChecks() {
    stopFlashes();
    scope_.offFrame(hitChk_);
    scope_.offFrame(finishChk_);
    stopMotionListeners();
    stopOwnChecks();
}

void BossBase::stopMotionListeners() {
    scope_.unlisten(*this, GameEvents::BOSS_FINISH_MOTION_EVENT, damageMotionChk_);
    scope_.unlisten(*this, GameEvents::BOSS_ATK_FINISH_MOTION_EVENT, atkFinishChk_);
}

double BossBase::arrowX1() const { return sideRight() ? 600 : 40; }
double BossBase::arrowX2() const { return sideRight() ? 700 : -100; }

void BossBase::telegraph(double x1, double y1, double x2, double y2, std::function<void()> attackStart) {
    int arrowFrames = m_mBossNavi ? m_mBossNavi->totalFrames() : 1;
    // The wait covers the arrow's animation and six frames more: an arrow of 24 frames gives one
    // second. The row's delay comes before that, and the arrow appears only when the delay is
    // over.
    Tween wait = Tween::wait(scope_, (arrowFrames + 6) / 30.0, rowDelay() / 30.0);
    wait.onStart([this, x1, y1, x2, y2] { NaviInitPlayAdd(x1, y1, x2, y2); });
    wait.onComplete(std::move(attackStart));
    setMoveTween(wait);
}

// On false the move has already been closed and the pattern advanced, so the caller must not go on
// to set up checks for this attack.
bool BossBase::playAttack(const std::string& label) {
    clearMoveTween();
    NaviDelete();
    visible = true;
    m_bSpecialFlag = true;
    // An attack whose animation is missing would never reach an end label.
    if (playFrom(label)) return true;
    onMoveComp();
    return false;
}

void BossBase::startHitChecks() {
    scope_.onFrame(hitChk_);
    // FinishChk watches both for the end label and for the frame at which a hit boss is knocked
    // back. With attackEndOnEvent the end label is left to AtkFinishChk.
    scope_.onFrame(finishChk_);
    if (values_.attackEndOnEvent) listenAttackEnd();
}

void BossBase::listenAttackEnd() { scope_.listen(*this, GameEvents::BOSS_ATK_FINISH_MOTION_EVENT, atkFinishChk_); }

void BossBase::AtkFinishChk() {
    // An event raised under some other label is ignored and the listener stays, waiting for the
    // real end.
    if (!values_.endLabels.count(currentLabel())) return;
    scope_.unlisten(*this, GameEvents::BOSS_ATK_FINISH_MOTION_EVENT, atkFinishChk_);
    stopTimeline();
    onMoveComp();
}

void BossBase::HitChk() {
    // The boss can be hit only before m_iDamageFrame and only while no hit has been taken in this
    // move.
    m_bHitFlag = currentFrame() < m_iDamageFrame && !m_iNoDamage;
    if (!m_iNoDamage && values_.landingLabels.count(currentLabel())) landAttack();
}

// From here the attack can hurt the hero and the boss can't be hit. The check must go, or HitChk
// could set the hit flag again on the next frame.
void BossBase::landAttack() {
    m_bHitFlag = false;
    scope_.offFrame(hitChk_);
    m_bDamage = true;
}

// A knock-back that comes due during a pause waits for the resume.
void BossBase::FinishChk() {
    // The check is removed before onMoveComp, which may lead straight into another move that
    // registers it anew.
    if (!values_.attackEndOnEvent && values_.endLabels.count(currentLabel())) {
        scope_.offFrame(finishChk_);
        stopTimeline();
        onMoveComp();
    } else if (m_iNoDamage && currentFrame() == m_iDamageFrame && !frozen_) {
        scope_.offFrame(finishChk_);
        stopTimeline();
        MotionMcGet();
        DamageBackMotion();
    }
}

// Knock-backs.

void BossBase::playKnockBack(const std::string& label) {
    // Listening begins before the label plays, so that an end event from its first frames is not
    // missed. If the label doesn't exist, the listener is taken off and the move closed, as no end
    // would come.
    scope_.listen(*this, GameEvents::BOSS_FINISH_MOTION_EVENT, damageMotionChk_);
    if (!playFrom(label)) {
        scope_.unlisten(*this, GameEvents::BOSS_FINISH_MOTION_EVENT, damageMotionChk_);
        stopTimeline();
        onMoveComp();
    }
}

void BossBase::DamageMotionChk() {
    if (!values_.damageEndLabels.count(currentLabel())) return;
    scope_.unlisten(*this, GameEvents::BOSS_FINISH_MOTION_EVENT, damageMotionChk_);
    stopTimeline();
    onMoveComp();
}

void BossBase::escapeFlight(const TweenValues& to, double seconds) {
    gotoAndStop("escape");
    auto figure = getChildByName("mc_damage");
    if (!figure) {
        onMoveComp();
        return;
    }
    // Their feet level: the figure stands where the body stood.
    if (m_dInMc) {
        figure->x = m_dInMc->x;
        // Tops are moved so that the bottoms meet: a body at y 100 with height 200 and a figure of
        // height 150 give y 150, and both end at 300.
        figure->y = m_dInMc->y - (figure->height() - m_dInMc->height());
    }
    TweenProps props;
    props.to = to;
    props.seconds = seconds;
    props.ease = Ease::QuartOut;
    Tween flight = Tween::to(scope_, figure, props);
    flight.onComplete([this] { onMoveComp(); });
    setMoveTween(flight);
}

// Hits and the flash.

void BossBase::BossDurabilitySub() { m_iDurability = std::max(0, m_iDurability - 1); }

// One frame stricter than HitChk: with a damage frame of 20 this holds up to frame 18, HitChk's
// test up to frame 19.
bool BossBase::HitFrameChk() const { return currentFrame() < m_iDamageFrame - 1; }

void BossBase::BossDamageMotion() {
    // Only the hit check goes. FinishChk stays registered, as it starts the knock-back once the
    // timeline reaches the damage frame.
    scope_.offFrame(hitChk_);
    beginHit(normalDamage_);
}

// m_iNoDamage blocks landings and further hits until onMoveComp clears it. MotionMcGet must come
// before bodyFrame and startFlash, which work on the body it fetches.
void BossBase::beginHit(const Callback& flash) {
    m_iNoDamage = true;
    m_bDamage = false;
    m_bHitFlag = false;
    stopMoveTween();
    stopTimeline();
    MotionMcGet();
    bodyFrame(2);
    startFlash(flash);
    m_bMoveFlag = false;
}

// A hit that durability absorbs: m_iNoDamage is left alone and the hit check stays, so the attack
// carries on when DuraDamage restarts the timeline.
void BossBase::BossDamageMotion_Dura() {
    m_bHitFlag = false;
    stopMoveTween();
    stopTimeline();
    MotionMcGet();
    bodyFrame(2);
    startFlash(duraDamage_);
    m_bMoveFlag = false;
}

void BossBase::GiveDamageStop() {
    m_bDamage = false;
    m_bHitFlag = false;
    stopMoveTween();
}

void BossBase::MotionMcGet() { m_dInMc = child<MovieClip>("boss"); }

void BossBase::bodyFrame(int frame) const {
    if (m_dInMc) m_dInMc->gotoAndStop(frame);
}

void BossBase::startFlash(const Callback& flash) {
    // The three flashes share m_iFrameCount; two at once would count it double and end early.
    stopFlashes();
    if (m_dInMc)
        if (auto figure = m_dInMc->getChildByName("mc")) default_color_transform = figure->colorTransform;
    m_iFrameCount = 0;
    scope_.onFrame(flash);
}

void BossBase::stopFlashes() {
    scope_.offFrame(normalDamage_);
    scope_.offFrame(duraDamage_);
    scope_.offFrame(windowUpDamage_);
}

// Red on even counts, normal on odd. The fifteenth call puts the normal colours back and answers
// true, half a second after the start. The count runs even without a figure, so the flash still
// ends and its follow-up happens.
bool BossBase::flashTick() {
    auto figure = m_dInMc ? m_dInMc->getChildByName("mc") : nullptr;
    if (figure) figure->colorTransform = m_iFrameCount % 2 == 0 ? red_color_transform : default_color_transform;
    if (++m_iFrameCount < 15) return false;
    if (figure) figure->colorTransform = default_color_transform;
    m_iFrameCount = 0;
    return true;
}

void BossBase::NormalDamage() {
    if (!flashTick()) return;
    m_iNoDamage = true;
    scope_.offFrame(normalDamage_);
    bodyFrame(1);
    // Before the damage frame the timeline runs on, and FinishChk takes over when it gets there. A
    // label in stillLabels keeps the boss standing instead.
    if (currentFrame() < m_iDamageFrame && !values_.stillLabels.count(frameLabel())) playTimeline();
}

void BossBase::WindowUpDamage() {
    if (!flashTick()) return;
    m_iNoDamage = true;
    scope_.offFrame(windowUpDamage_);
    bodyFrame(1);
    // Unlike NormalDamage, this jumps to the frame stored in m_iMotionFrame rather than going on
    // from where the hit stopped the timeline.
    playFrom(m_iMotionFrame);
}

void BossBase::DuraDamage() {
    if (!flashTick()) return;
    scope_.offFrame(duraDamage_);
    m_bHitFlag = true;
    playTimeline();
}

// Pause.

void BossBase::StopMotion() {
    // A second pause must not take a new record: everything is stopped by then, and the resume
    // would start nothing.
    if (frozen_) return;
    Frozen f;
    f.timeline = isPlaying();
    stop();
    f.moveTween = m_tTween.running();
    m_tTween.pause();
    f.secondTween = m_tTween2.running();
    m_tTween2.pause();
    f.arrow = m_mBossNavi && m_mBossNavi->parent() && m_mBossNavi->isPlaying();
    NaviStop();
    for (const auto& p : projectiles_) {
        // Whether each projectile was playing is stored by position, so the order of projectiles_
        // has to stay the same until the resume.
        f.projectiles.push_back(p->isPlaying());
        p->stop();
    }
    frozen_ = f;
    stopOwnMotion();
}

void BossBase::ResumeMotion() {
    if (!frozen_) return;
    Frozen f = *frozen_;
    // The record is cleared before anything restarts, so that playTimeline, setTween and the
    // others act directly again instead of writing into it.
    frozen_.reset();
    if (f.timeline) play();
    if (f.moveTween) m_tTween.play();
    if (f.secondTween) m_tTween2.play();
    if (f.arrow) NaviPlay();
    for (std::size_t i = 0; i < f.projectiles.size() && i < projectiles_.size(); ++i)
        if (f.projectiles[i]) projectiles_[i]->play();
    resumeOwnMotion();
}

// During a pause only the wish to play is noted, and ResumeMotion carries it out. A flash that
// ends while paused therefore doesn't set the boss moving.
void BossBase::playTimeline() {
    if (frozen_)
        frozen_->timeline = true;
    else
        play();
}

void BossBase::stopTimeline() {
    stop();
    if (frozen_) frozen_->timeline = false;
}

bool BossBase::playFrom(const std::string& label) {
    auto frame = definition().frameOf(label);
    if (!frame) {
        std::fprintf(stderr, "tesk: boss \"%s\" has no label \"%s\"\n", className().c_str(), label.c_str());
        return false;
    }
    playFrom(*frame);
    return true;
}

void BossBase::playFrom(int frame) {
    gotoAndPlay(frame);
    if (frozen_) {
        // A script on the target frame may have stopped the timeline, so the record takes what
        // isPlaying() says after the jump, not simply true.
        frozen_->timeline = isPlaying();
        stop();
    }
}

// `waits` names the Frozen flag that belongs to the slot. A tween set during a pause is stored
// unplayed, and the flag makes ResumeMotion start it.
void BossBase::setTween(Tween& slot, bool Frozen::*waits, Tween tween) {
    if (slot.running()) slot.stop();
    slot = std::move(tween);
    if (frozen_)
        (*frozen_).*waits = true;
    else
        slot.play();
}

void BossBase::clearMoveTween() {
    m_tTween = Tween();
    if (frozen_) frozen_->moveTween = false;
}

void BossBase::stopMoveTween() {
    m_tTween.stop();
    // Without this a resume would restart the tween that has just been stopped.
    if (frozen_) frozen_->moveTween = false;
}

// Removal.

void BossBase::ObjDelete() { release(); }

// Runs from ObjDelete and again from the destructor, so each step has to bear being repeated. The
// arrow and the projectiles hang on other containers and would stay on screen if they weren't
// removed here.
void BossBase::release() {
    m_tTween.stop();
    m_tTween2.stop();
    m_tTween = m_tTween2 = Tween();
    if (m_mBossNavi)
        if (auto* holder = m_mBossNavi->parent()) holder->removeChild(*m_mBossNavi);
    for (const auto& p : projectiles_)
        if (auto* holder = p->parent()) holder->removeChild(*p);
    scope_.clear();
    frozen_.reset();
    m_mTesk.reset();
    m_aMotionId.clear();
    m_aDelay.clear();
    m_aLife.clear();
}

// Depth, the arrow and the projectile hooks.

void BossBase::DepthChange(bool inFront, const DisplayObject& hero) {
    Container* holder = parent();
    // Depth can be compared only between children of one container; otherwise nothing changes.
    if (!holder || hero.parent() != holder) return;
    int at = holder->getChildIndex(hero) + (inFront ? 1 : -1);
    // A hero at index 3 gives 4 for in front and 2 for behind. At index 0 behind would be -1,
    // which the cast would turn into a huge index, hence the lower bound of 0.
    holder->setChildIndex(*this, static_cast<std::size_t>(std::max(at, 0)));
}

void BossBase::NaviInitPlayAdd(double x1, double y1, double x2, double y2) {
    Container* root = displayRoot();
    if (!m_mBossNavi || !root) return;
    double dx = x2 - x1, dy = y2 - y1;
    m_mBossNavi->x = x1;
    m_mBossNavi->y = y1;
    // atan covers only the right half, so leftward arrows get 180 added: from x 40 to -100 at
    // equal height the angle is 180. A vertical line divides to infinity and gives 90 or -90; two
    // equal points would be 0/0 and are caught first.
    m_mBossNavi->rotation = dx == 0 && dy == 0 ? 0 : std::atan(dy / dx) * 180 / std::numbers::pi + (dx < 0 ? 180 : 0);
    root->addChild(m_mBossNavi);
    m_mBossNavi->visible = true;
    m_mBossNavi->gotoAndPlay(2);
    if (frozen_) {
        frozen_->arrow = true;
        m_mBossNavi->stop();
    }
}

void BossBase::NaviDelete() {
    // Without an arrow on display the frame counter and m_bMovePlay are left untouched.
    if (!m_mBossNavi || !m_mBossNavi->parent()) return;
    m_mBossNavi->parent()->removeChild(*m_mBossNavi);
    m_iFrameCount = 0;
    m_bMovePlay = true;
}

void BossBase::NaviStop() {
    if (m_mBossNavi) m_mBossNavi->stop();
}

void BossBase::NaviPlay() {
    if (m_mBossNavi) m_mBossNavi->play();
}

bool BossBase::EffectDitection(const DisplayObject&) { return false; }
bool BossBase::EffectDeleteDitection(const DisplayObject&) { return false; }
bool BossBase::EffectSkillDeleteDitection(int) { return false; }
void BossBase::EffectAdd(Container& scene, const DisplayObject& hero) {
    for (const auto& p : projectiles_) {
        // The hero's index is looked up for each projectile, since every insertion can shift it.
        // Each goes in directly above the hero, so later ones lie beneath earlier ones.
        int at = scene.getChildIndex(hero);
        if (at < 0)
            scene.addChild(p);
        else
            scene.addChildAt(p, static_cast<std::size_t>(at + 1));
    }
}

void BossBase::EffectRemoveChild(Container& scene) {
    for (const auto& p : projectiles_)
        if (p->parent() == &scene) scene.removeChild(*p);
}

// Helpers.

double BossBase::layoutY(double y, double iosY) { return Global::G_IOS_PUB_FLAG ? iosY : y; }

// A target exactly in the middle counts as left.
bool BossBase::sideRight() const { return m_nTarPosX > stageWidth() / 2; }

double BossBase::stageWidth() const { return Global::G_STAGE_WIDTH; }

// A word outside the record gives 0, which is also the answer when ParamSetter found no row.
int BossBase::power(int word) const {
    return word >= 0 && word < static_cast<int>(m_mMotionPower.size()) ? m_mMotionPower[static_cast<std::size_t>(word)]
                                                                       : 0;
}

int BossBase::rowDelay() const {
    return m_iMotion >= 0 && m_iMotion < patternLength() ? m_aDelay[static_cast<std::size_t>(m_iMotion)] : 0;
}

// Null when the boss isn't under a RootScene, so callers test it before playing a sound.
SoundControl* BossBase::sound() const {
    auto* root = RootScene::of(*this);
    return root ? root->m_sSoundControl.get() : nullptr;
}

Container* BossBase::displayRoot() const {
    if (auto* root = RootScene::of(*this)) return root;
    return stage();
}

void BossBase::traceValue(const std::string& subject, const std::string& value) const {
    if (Runtime::exists()) Runtime::current().traceEvent(subject, value);
}

}  // namespace tesk
