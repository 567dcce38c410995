/*
 * Plays a timing game on a ring: a point circles it, and a press must come while the point is near
 * a target. CreateCursor builds a round, WaitAnimEnd brings up the targets one by one and starts
 * the point, and EnterFrame then moves the point, reads the finger and judges the press. Once the
 * last target is hit, RoundWon leads through the cut-in to SlashMode, whose show runs beside the
 * delay that calls CreateCursor again; a press off target rebuilds the round at the same level.
 * running_ is up only while a round can be played, and gates movement, judging and TimeUp.
 */
#include "combo/mc_shingan_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "battle/PooledEffect.h"
#include "core/Global.h"
#include "core/sound/SoundControl.h"
#include "core/tables/OtherParam.h"
#include "online/SystemUtility.h"
#include "platform/ClipRegistry.h"
#include "platform/Runtime.h"
#include "shell/menu/RootSound.h"

namespace tesk {

namespace {
// How a slot is cut and where its enemy goes. A scale of -1 mirrors the slash, so two clips serve
// all six slots; each enemy is flung towards the side it starts on.
struct SlotLook {
    const char* slash;
    double scaleX, scaleY;
    Point enemyStart;
    double flungToX;
};
// Enemies start 640 / 2 +- 640 / 3 across and 490, 490 +- 980 / 3 down.
const SlotLook slotLooks[mc_shingan_object::Slots] = {
    {"iai_slash_03", 1, 1, {640.0 / 2 + 640.0 / 3, 490 - 980.0 / 3}, 640},
    {"iai_slash_03", -1, 1, {640.0 / 2 - 640.0 / 3, 490 - 980.0 / 3}, 0},
    {"iai_slash_00", 1, 1, {640.0 / 2 + 640.0 / 3, 490}, 640},
    {"iai_slash_00", -1, 1, {640.0 / 2 - 640.0 / 3, 490}, 0},
    {"iai_slash_03", 1, -1, {640.0 / 2 + 640.0 / 3, 490 + 980.0 / 3}, 640},
    {"iai_slash_03", -1, -1, {640.0 / 2 - 640.0 / 3, 490 + 980.0 / 3}, 0},
};

// Redraws of a slot before the lowest free one is taken.
constexpr int SlotTrials = 100;

// The frame on which a clip's second label stands: where a target's appearance ends.
int secondLabelFrame(const MovieClip& clip) {
    // Labels need not be stored in frame order, so their frames are sorted first. Frames 12 and 1
    // give 12; a clip with fewer than two labels gives its last frame.
    std::vector<int> frames;
    for (const auto& [label, frame] : clip.definition().labels) frames.push_back(frame);
    std::sort(frames.begin(), frames.end());
    return frames.size() > 1 ? frames[1] : clip.totalFrames();
}
}  // namespace

namespace {
// Made with a starting score by the hosts only; the registration holds the definition to its contract.
const bool registered = ClipRegistry::add(
    "mc_shingan_object", [] { return std::shared_ptr<MovieClip>(); },
    {.minFrames = 1,
     .labels = {},
     .children = {{"line", 1}, {"navi", 1}, {"nokori", 1}, {"time_one", 1}, {"time_ten", 1}, {"count", 1},
                  {"zan", 1}, {"black_mask", 1}, {"white_mask", 1}}});
}  // namespace

mc_shingan_object::mc_shingan_object(int score) : ComboBase("mc_shingan_object", score, "shingan") {
    addFrameScript(1, [this] { stop(); });
    stop();
    ring_ = childClip("line");
    // One slash clip per slot is enough, since no two targets of a round share a slot.
    for (int s = 0; s < Slots; ++s) {
        auto clip = ClipRegistry::create(slotLooks[s].slash);
        clip->stop();
        clip->scaleX = slotLooks[s].scaleX;
        clip->scaleY = slotLooks[s].scaleY;
        slashClips_[s] = clip;
    }
    const auto& table = OtherParam::COMBO_SHINGAN_PARAM_ARR;
    for (int level = 0; level < Levels; ++level) {
        m_aSpeed[level] = table.at(level, 0);
        // The ring has six slots; a level asking for more (or none) is played with what fits.
        m_aTargetNum[level] = std::clamp(table.at(level, 1), 1, Slots);
        m_aRoundScore[level] = table.at(level, 2);
    }
    bandBonus_ = bandBonuses(table, Levels);

    // The timers are only made here. A won round starts roundDelay_, a miss starts missDelay_ and
    // the end of the game starts finalDelay_.
    roundDelay_ = scope_.timer(RoundDelayMs, 1, [this] { roundDelayFired(); });
    missDelay_ = scope_.timer(MissDelayMs, 1, [this] { CreateCursor(); });
    finalDelay_ = scope_.timer(FinalDelayMs, 1, [this] { ReStartCheck(); });
    // The callbacks are kept as members because offFrame needs the same object that onFrame was
    // given.
    enterFrame_ = Callback([this] { EnterFrame(); });
    appearance_ = Callback([this] { WaitAnimEnd(); });
    slashTurn_ = Callback([this] { SlashTurn(); });
    slashCheck_ = Callback([this] { SlashCheck(); });
}

mc_shingan_object::~mc_shingan_object() = default;

void mc_shingan_object::init() {
    takeHost([this] { BackTitleRemove(); });
    layoutCommon();
    if (navi_) navi_->gotoAndStop(3);
    centre_ = {hero_ ? hero_->x : 320, CentreY};
    if (ring_) {
        ring_->x = centre_.x;
        ring_->y = centre_.y;
    }
    show_.placeMasks({-50, -200}, {0, -200});
    show_.makeEnemies(navi_.get());
    // The mean of half the width and half the height, less the inset: a ring of 400 by 380 gives
    // 195 - RingInset. The slot points below and anglePoint both depend on it, so it must be set
    // first.
    radius_ = ring_ ? (ring_->width() / 2 + ring_->height() / 2) / 2 - RingInset : 0;
    for (int s = 0; s < Slots; ++s) {
        double a = SlotAngles[s] * std::numbers::pi / 180;
        // The same formula as anglePoint, so the point's path runs through the middle of the
        // slots.
        slotPoints_[s] = {centre_.x + std::cos(a) * radius_, centre_.y + std::sin(a) * radius_};
    }
    for (auto& target : targets_) {
        target = ClipRegistry::create("shingan_cursor");
        target->stop();
    }
    point_ = ClipRegistry::create("shingan_point");
    point_->visible = false;
    if (hero_) hero_->gotoAndStop("stand");
    scope_.onFrame(enterFrame_);
    saveHostPosition();
    CreateCursor();
}

// The point moves before the finger is read, so a press is judged against the position set in this
// very frame. A pause skips all of it, including the count of unpaused frames.
void mc_shingan_object::EnterFrame() {
    if (Global::G_PAUSE_FLAG) {
        pausedFrame();
        return;
    }
    resumeTimers();
    show_.hold(false);
    ++unpausedFrames_;
    Global::G_NOW_SOCRE = m_iScore;
    drawTrainingScore(m_iScore);
    if (running_ && !ended_) {
        MovePoint();
        HitCheck();
    }
    ControllerOpe();
    Judge();
    // A clock at 0 still plays; the end comes at -1. It is tested before the win, so a last target
    // hit in that same frame brings the end and no round score. Outside a running round the end
    // waits until running_ is up again.
    if (clock_.m_iTime <= -1 && running_ && !ended_) TimeUp();
    else if (liveTargets_ == 0 && running_) RoundWon();
}

void mc_shingan_object::pausedFrame() {
    SystemUtility::GcWakeUp();
    // Only the first paused frame notes what was running. A second look would find both timers
    // already stopped, and nothing would start again after the pause.
    if (!pauseHandled_) {
        pauseHandled_ = true;
        clockWasRunning_ = clock_.running();
        roundDelayWasRunning_ = roundDelay_->running();
        clock_.stop();
        roundDelay_->stop();
    }
    show_.hold(true);
}

// Only what the pause stopped starts again, so a pause in the cut-in or the enemies' flight leaves
// the clock standing until the next point is shown.
void mc_shingan_object::resumeTimers() {
    if (!pauseHandled_) return;
    pauseHandled_ = false;
    if (clockWasRunning_ && !showPlaying_) clock_.start();
    if (roundDelayWasRunning_) roundDelay_->start();
}

// Places the point first and then advances, so m_iAngle already holds the next frame's angle. At
// 358 with a speed of 4 the point is drawn at 358 and the angle becomes 362 % 360 = 2.
void mc_shingan_object::MovePoint() {
    Point at = anglePoint(m_iAngle);
    point_->x = at.x;
    point_->y = at.y;
    m_iAngle = (m_iAngle + m_aSpeed[m_iLevel]) % 360;
}

// Hit targets are passed over, as gotoAndStop would cut short their "delete" animation.
void mc_shingan_object::HitCheck() {
    for (int t = 0; t < roundTargets_; ++t)
        if (targetInUse_[t]) targets_[t]->gotoAndStop(inReach(t) ? "active" : "normal");
}

// A release clears the finger and the judgement; then a press on the stage puts the finger down.
// A press and its release between two frames are both gone by then.
void mc_shingan_object::ControllerOpe() {
    Controller& c = controller;
    if (c.m_bUpEvent) {
        fingerDown_ = judged_ = false;
        c.TouchUpReset();
    }
    if (c.m_bTouchEvent && c.m_nTouchPosY >= 0) {
        fingerDown_ = true;
        c.TouchUpReset();
    }
}

// Gives each press at most one judgement: judged_ stays up until the release clears it, so holding
// the finger down cannot hit a second target.
void mc_shingan_object::Judge() {
    if (ended_ || !fingerDown_ || judged_) return;
    // A press in the first frames of the game is used up without effect; the finger must be lifted
    // before it counts.
    if (unpausedFrames_ <= DeafFrames) {
        judged_ = true;
        return;
    }
    // judged_ is left down here, so a press made while no round runs and still held is judged on
    // the first running frame.
    if (!running_ || missed_) return;
    judged_ = true;
    for (int t = 0; t < roundTargets_; ++t) {
        if (!targetInUse_[t] || !inReach(t)) continue;
        // The slots are kept in the order they were hit, which is the order the slashes play in.
        hitList_.push_back(targetSlot_[t]);
        targetInUse_[t] = false;
        targets_[t]->gotoAndPlay("delete");
        --liveTargets_;
        if (auto* sound = soundOf(*this)) sound->Renda_Success_Se_Play();
        return;
    }
    // No target in reach: the round is lost and built again at its level.
    missed_ = true;
    // running_ falls in the same step, so the zero is not taken for a won round in EnterFrame. The
    // targetInUse_ flags stay up for CreateCursor, which removes those clips by them. The clock is
    // not stopped: a miss costs time.
    liveTargets_ = 0;
    running_ = false;
    point_->visible = false;
    m_iAngle = StartAngle;
    missDelay_->start();
    if (auto* sound = soundOf(*this)) sound->Tesk_Damage_Se_Play();
}

// Ends the game once: ended_ blocks a second call, further judging and any later CreateCursor. The
// bonus follows from the kill count, and finalDelay_ then leads to ReStartCheck.
void mc_shingan_object::TimeUp() {
    ended_ = true;
    running_ = false;
    for (auto* node : {point_.get(), ring_.get()})
        if (node) node->visible = false;
    for (auto& target : targets_) target->visible = false;
    if (hero_) hero_->gotoAndStop("start");
    clock_.stop();
    const auto& table = OtherParam::COMBO_SHINGAN_PARAM_ARR;
    closeCommon(BandBonus(m_iKillCount, bandLimits(table, Levels), bandBonus_, false));
    auto don = ClipRegistry::createAs<PooledEffect>("mc_effect_text");
    don->name = "don";
    waitDon(don, [this] { restoreHostPosition(); });
    don->replay();
    finalDelay_->start();
}

void mc_shingan_object::RoundWon() {
    cutin_.play(*this, centre_.x, CentreY, [this] { CutinEnd(); });
    if (auto* sound = soundOf(*this)) sound->Tesk_Cutin_Se_Play();
    if (ring_) ring_->visible = false;
    show_.darken();
    clock_.stop();
    // With no live targets left, a raised running_ would start the cut-in again on the next frame.
    running_ = false;
    point_->visible = false;
    m_iAngle = StartAngle;
}

void mc_shingan_object::CreateCursor() {
    if (ended_) return;
    // This must come before the lists below are cleared: closing the show may still release the
    // enemies, and InitEnemy finds them through targetSlot_ and roundTargets_.
    if (showRan_) closeSlashShow();
    // A missed round uses up its flag and keeps the level; otherwise the level rises by one and
    // stays at MAX_LEVEL once there.
    if (missed_) missed_ = false;
    else m_iLevel = std::min(m_iLevel + 1, MAX_LEVEL);

    // After a win every flag is already down, so this removes only the targets a miss left
    // standing.
    for (int t = 0; t < TargetClips; ++t)
        if (targetInUse_[t] && targets_[t]->parent() == this) removeChild(*targets_[t]);
    slotInUse_.fill(false);
    targetInUse_.fill(false);
    targetSlot_.fill(-1);
    hitList_.clear();
    liveTargets_ = 0;
    appearing_ = 0;
    appearingHeld_ = false;

    roundTargets_ = m_aTargetNum[m_iLevel];
    for (int t = 0; t < roundTargets_; ++t) {
        auto& target = targets_[t];
        // A target still cutting itself from the last round starts afresh and stays.
        target->gotoAndStop(1);
        // Targets stay hidden until WaitAnimEnd reaches them in turn.
        target->visible = false;
        addChild(target);
        int slot = drawSlot();
        slotInUse_[slot] = true;
        targetInUse_[t] = true;
        targetSlot_[t] = slot;
        target->x = slotPoints_[slot].x;
        target->y = slotPoints_[slot].y;
        ++liveTargets_;
    }
    if (ring_) {
        ring_->visible = true;
        ring_->gotoAndPlay("create");
    }
    enemiesReleased_ = false;
    scope_.onFrame(appearance_);
}

// round(r * 5), drawn again until free: the two end slots come half as often per draw.
int mc_shingan_object::drawSlot() {
    Random& random = Runtime::current().random();
    for (int trial = 0; trial < SlotTrials; ++trial) {
        // For example, r = 0.08 gives floor(0.9) = 0, r = 0.5 gives floor(3.0) = 3 and r = 0.95
        // gives floor(5.25) = 5.
        int slot = static_cast<int>(std::floor(random.next() * 5 + 0.5));
        if (!slotInUse_[slot]) return slot;
    }
    for (int slot = 0; slot < Slots; ++slot)
        if (!slotInUse_[slot]) return slot;
    // Not reached in play: a round has at most six targets, so at least one slot is free at every
    // draw.
    return 0;
}

// Runs each frame from CreateCursor until the point is shown. It waits for the ring's last frame,
// then for each target to reach its second label before the next one appears.
void mc_shingan_object::WaitAnimEnd() {
    if (!ring_ || ring_->currentFrame() != ring_->totalFrames()) return;
    bool paused = Global::G_PAUSE_FLAG;
    if (appearing_ < roundTargets_) {
        auto& target = targets_[appearing_];
        if (!target->visible) {
            target->visible = true;
            target->gotoAndPlay("create");
        }
        // The target is stopped or resumed only when the pause state changes; appearingHeld_
        // remembers the state of the frame before.
        if (paused && !appearingHeld_) target->stop();
        if (!paused && appearingHeld_) target->play();
        appearingHeld_ = paused;
        if (target->currentFrame() != secondLabelFrame(*target)) return;
        ++appearing_;
        if (appearing_ < roundTargets_) return;
    }
    if (paused) return;
    // Finds the lowest target in the drawing order and puts the point at that index, so the
    // targets are drawn over it.
    int lowest = static_cast<int>(numChildren());
    for (int t = 0; t < roundTargets_; ++t) lowest = std::min(lowest, getChildIndex(*targets_[t]));
    addChildAt(point_, static_cast<std::size_t>(lowest));
    Point at = anglePoint(StartAngle);
    point_->x = at.x;
    point_->y = at.y;
    point_->visible = true;
    m_iAngle = StartAngle;
    running_ = true;
    scope_.offFrame(appearance_);
    for (auto* clip : {zan_.get(), count_.get()})
        if (clip) clip->visible = false;
    // RoundWon stopped the clock, so the cut-in, the show and the appearance of the next targets
    // cost the player no time.
    clock_.start();
}

void mc_shingan_object::CutinEnd() {
    SlashMode();
    // The delay starts together with the slash show and does not wait for it; CreateCursor closes
    // a show that is still running.
    roundDelayArmed_ = true;
    roundDelay_->start();
}

void mc_shingan_object::SlashMode() {
    for (auto* clip : {zan_.get(), count_.get()})
        if (clip) clip->visible = true;
    // The level has not been raised yet, so this is the score of the round just won.
    m_iScore += m_aRoundScore[m_iLevel];
    Global::G_NOW_SOCRE = m_iScore;
    // showPlaying_ falls when the enemies are released, while showRan_ stays up until
    // closeSlashShow has tidied up.
    showRan_ = showPlaying_ = true;
    showOver_ = slashesHeld_ = false;
    counters_.fill(0);
    slashPlaying_.fill(false);
    nextSlash_ = 0;
    scope_.onFrame(slashTurn_);
    scope_.onFrame(slashCheck_);
}

// Six passes a frame over the slash counters, as the show was timed.
void mc_shingan_object::SlashTurn() {
    for (int p = 0; p < Slots && nextSlash_ < hitList_.size(); ++p) {
        if (counters_[nextSlash_] >= m_aEffectDelay[nextSlash_] && !slashPlaying_[p]) {
            int slot = hitList_[nextSlash_];
            auto& clip = slashClips_[slot];
            addChild(clip);
            clip->x = SlashX;
            clip->y = SlashY;
            clip->visible = true;
            clip->gotoAndPlay(1);
            slashPlaying_[slot] = true;
            ++nextSlash_;
            if (auto* sound = soundOf(*this)) sound->SlashSE();
        } else {
            ++counters_[p];
        }
    }
    if (nextSlash_ >= hitList_.size()) scope_.offFrame(slashTurn_);
}

void mc_shingan_object::SlashCheck() {
    bool paused = Global::G_PAUSE_FLAG;
    for (int s = 0; s < Slots; ++s) {
        if (slashPlaying_[s] && RoundShow::watchSlash(*slashClips_[s], paused, slashesHeld_)) slashPlaying_[s] = false;
    }
    // Updated after the loop, so all slots are checked against the same earlier pause state.
    slashesHeld_ = paused;
    bool anyPlaying = std::find(slashPlaying_.begin(), slashPlaying_.end(), true) != slashPlaying_.end();
    // Both conditions are needed: between two slashes nothing may be playing although more are
    // still to come.
    if (nextSlash_ >= hitList_.size() && !anyPlaying) showOver_ = true;
    EnemyWait();
}

// Called every frame by SlashCheck. A show that ends during a pause keeps its enemies back until
// play goes on, and taking slashCheck_ off makes the release happen once.
void mc_shingan_object::EnemyWait() {
    if (!showOver_ || Global::G_PAUSE_FLAG) return;
    scope_.offFrame(slashCheck_);
    if (!enemiesReleased_) InitEnemy();
    BackShake();
    show_.lighten();
}

// Sends out one enemy for each target of the round and counts each as a kill. enemiesReleased_
// then keeps closeSlashShow from counting them again.
void mc_shingan_object::InitEnemy() {
    show_.flash();
    for (int t = 0; t < roundTargets_; ++t) {
        int slot = targetSlot_[t];
        if (slot < 0) continue;
        const auto& look = slotLooks[slot];
        show_.fling(t, look.enemyStart, look.flungToX, look.flungToX, false);
        ++m_iKillCount;
        ZanUpdate();
    }
    enemiesReleased_ = true;
    showPlaying_ = false;
}

// A show still running when the next round is built ends here; its enemies go without a shake.
void mc_shingan_object::closeSlashShow() {
    for (int s = 0; s < Slots; ++s) {
        if (!slashPlaying_[s]) continue;
        slashClips_[s]->gotoAndStop(1);
        if (slashClips_[s]->parent() == this) removeChild(*slashClips_[s]);
    }
    if (!enemiesReleased_) InitEnemy();
    scope_.offFrame(slashTurn_);
    scope_.offFrame(slashCheck_);
    show_.lighten();
    slashPlaying_.fill(false);
    counters_.fill(0);
    nextSlash_ = 0;
    showRan_ = showPlaying_ = showOver_ = slashesHeld_ = false;
}

void mc_shingan_object::roundDelayFired() {
    if (!roundDelayArmed_) return;
    // Lowered before the round is built, so each cut-in allows one new round from this timer.
    roundDelayArmed_ = false;
    CreateCursor();
}

void mc_shingan_object::ReStartCheck() {
    leaveHost("start");
    SystemUtility::GcWakeUp();
}

void mc_shingan_object::BackTitleRemove() {
    leaveHost(nullptr);
    SystemUtility::GcWakeUp();
}

void mc_shingan_object::released() {
    // The targets are made in init, not in the constructor, so they may still be null here.
    for (auto& target : targets_)
        if (target && target->parent() == this) removeChild(*target);
    show_.release();
    for (auto& clip : slashClips_)
        if (clip && clip->parent() == this) removeChild(*clip);
    if (cutin_.clip()->parent() == this) removeChild(*cutin_.clip());
}

// Shared by HitCheck and Judge, so a target counts as hit by the same rule that shows it "active".
// The distance is between positions and the limit itself counts: 30 across and 40 down is 50.
bool mc_shingan_object::inReach(int target) const {
    const auto& t = *targets_[target];
    return std::hypot(t.x - point_->x, t.y - point_->y) <= HIT_LENGTH;
}

// Angles are in degrees, with 0 to the right of the centre. As y grows downwards, 90 lies straight
// below it and a rising angle runs clockwise.
Point mc_shingan_object::anglePoint(int angle) const {
    double a = angle * std::numbers::pi / 180;
    return {centre_.x + std::cos(a) * radius_, centre_.y + std::sin(a) * radius_};
}

}  // namespace tesk
