/*
 * Runs a game in which strokes join pairs of coloured objects until time is up. EnterFrame drives
 * the ticks; once all pairs are joined, CutinInit leads through the cut-in to SlashMode, whose
 * SlashTurn and SlashCheck play the slashes and fling the enemies. Meanwhile clearDelay_ and then
 * setupDelay_ lead to ObjectInitialize, which closes the old show and lays out the next board. The
 * flags boardOpen_, clearing_, setupPending_ and ended_ mark the phase and decide which timers may
 * run. init() must come first, as it makes the objects and highlights that the boards reuse.
 */
#include "combo/mc_iai_object.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Global.h"
#include "core/sound/SoundControl.h"
#include "core/tables/OtherParam.h"
#include "core/tables/UiParam.h"
#include "platform/ClipRegistry.h"
#include "platform/Runtime.h"
#include "shell/menu/RootSound.h"

namespace tesk {

namespace {
// The ticks after the cut-in on which the slashes of a board of 2, 3, 4 and 5 joins start.
const std::vector<int>& slashSchedule(std::size_t joins) {
    static const std::vector<int> tables[] = {{2, 5}, {2, 4, 6}, {2, 4, 5, 7}, {2, 4, 5, 6, 8}};
    // Four joins take table 4 - 2 = 2, the ticks 2, 4, 5 and 7; a count outside 2 to 5 takes the
    // nearest table.
    return tables[std::clamp<std::size_t>(joins, 2, 5) - 2];
}
}  // namespace

namespace {
// Made with a starting score by the hosts only; the registration holds the definition to its contract.
const bool registered = ClipRegistry::add(
    "mc_iai_object", [] { return std::shared_ptr<MovieClip>(); },
    {.minFrames = 1,
     .labels = {},
     .children = {{"navi", 1}, {"nokori", 1}, {"time_one", 1}, {"time_ten", 1}, {"count", 1}, {"zan", 1},
                  {"black_mask", 1}, {"white_mask", 1}}});
}  // namespace

mc_iai_object::mc_iai_object(int score) : ComboBase("mc_iai_object", score, "iai") {
    addFrameScript(1, [this] { stop(); });
    stop();
    lines_ = std::make_shared<Shape>();
    drawing_ = std::make_shared<Shape>();
    // Both line shapes go in before the objects, so strokes and joined lines lie beneath them.
    addChild(lines_);
    addChild(drawing_);

    const auto& table = OtherParam::COMBO_IAI_PARAM_ARR;
    for (int level = 0; level < Levels; ++level) {
        // Column 0 of a level is its number of colours, column 1 the score for clearing its board.
        m_aColourNum[level] = table.at(level, 0);
        m_aBoardScore[level] = table.at(level, 1);
    }
    bandBonus_ = bandBonuses(table, Levels);

    clearDelay_ = scope_.timer(ClearDelayMs, 1, [this] { InitStart(); });
    setupDelay_ = scope_.timer(SetupDelayMs, 1, [this] { ObjectInitialize(); });
    finalDelay_ = scope_.timer(FinalDelayMs, 1, [this] { ReStartCheck(); });
    enterFrame_ = Callback([this] { EnterFrame(); });
    appearance_ = Callback([this] { ObjectAnim(); });
    slashTurn_ = Callback([this] { SlashTurn(); });
    slashCheck_ = Callback([this] { SlashCheck(); });
}

mc_iai_object::~mc_iai_object() = default;

void mc_iai_object::init() {
    takeHost([this] { BackTitleRemove(); });
    if (hero_) hero_->gotoAndStop("stand");
    if (blackAlpha_) blackAlpha_->visible = true;
    show_.placeMasks({MaskX, MaskY}, {MaskX, MaskY});

    layoutCommon();
    if (navi_) navi_->gotoAndStop(2);
    show_.makeEnemies(navi_.get());
    for (int c = 0; c < MaxColours; ++c)
        for (int i = 0; i < 2; ++i) {
            auto object = ClipRegistry::create(std::string("mc_iai_") + ColourWords[c]);
            object->name = std::string(ColourWords[c]) + "_" + std::to_string(i);
            object->stop();
            if (auto hit = object->getChildByName("hit")) hit->visible = false;
            objects_[c][i] = object;
            highlights_[c][i] = ClipRegistry::create("mc_iai_objeffect");
            highlights_[c][i]->stop();
        }

    // Needs the objects and highlights made above; it places them and starts the first board's
    // appearance.
    ObjectInitialize();
    scope_.onFrame(enterFrame_);
    saveHostPosition();
}

// Per tick: the score, the pause, the training digits, the latch, the stroke, time-up and the
// cleared-board check, in this order.
void mc_iai_object::EnterFrame() {
    Global::G_NOW_SOCRE = m_iScore;
    bool paused = Global::G_PAUSE_FLAG;
    PauseCheck(paused);
    drawTrainingScore(m_iScore);
    // Input is no longer read at 0, while TimeUpCheck waits for -1; a stroke that has already
    // moved can still join in between.
    if (!ended_ && clock_.m_iTime > 0) ControllerOpe();
    if (boardOpen_ && strokeActive_ && !paused) {
        StrokeOpe();
    } else {
        drawing_->graphics.clear();
        spent_ = false;
    }
    TimeUpCheck();
    // This follows TimeUpCheck, so when the last join and time-up fall on one tick, ended_ is
    // already set and the board does not go on to its show.
    bool allJoined = layout_ != nullptr;
    for (int c = 0; c < colours(); ++c) allJoined = allJoined && joined_[c];
    if (allJoined && !clearing_ && !ended_) CutinInit();
}

// Runs on each tick, not just when a pause begins or ends, so every delay is started under the
// flag of its own phase. As CutinInit sets clearing_, the clear delay gets its start on the next
// unpaused tick, while the cut-in may still be playing.
void mc_iai_object::PauseCheck(bool paused) {
    show_.hold(paused);
    if (paused) {
        clock_.stop();
        setupDelay_->stop();
        finalDelay_->stop();
        clearDelay_->stop();
        return;
    }
    if (setupPending_) setupDelay_->start();
    if (ended_) finalDelay_->start();
    // Once the set-up is pending the delay has done its work; starting it again would lay out a
    // second board in the middle of the next one.
    if (clearing_ && !setupPending_) clearDelay_->start();
    ClockCheck();
}

// PauseCheck stops the clock without noting whether it was running, so the phase flags decide
// whether it may go on.
void mc_iai_object::ClockCheck() {
    if (boardOpen_ && !clearing_ && !setupPending_ && !ended_) clock_.start();
}

void mc_iai_object::ControllerOpe() {
    Controller& c = controller;
    // A lift is handled before anything else and ends the tick's reading. It clears all that
    // belonged to the press, so the next one starts afresh.
    if (c.m_bUpEvent) {
        strokeActive_ = false;
        // A stroke needs a lift seen before it, which keeps a finger held down from before the
        // game from drawing.
        seenLift_ = true;
        TouchUpCheck();
        joinedSinceDown_ = false;
        pressVoid_ = false;
        moved_ = false;
        startColour_ = startIndex_ = -1;
        c.TouchUpReset();
        // The next press counts only the moves made after it.
        c.MoveOkReset();
        return;
    }
    if (c.m_bTouchEvent) {
        if (!boardOpen_) {
            // A press made while the board comes up never strokes, however long it is held.
            pressVoid_ = true;
            strokeActive_ = false;
        } else if (!pressVoid_ && seenLift_ && c.m_nMovePosY >= 0) {
            strokeActive_ = true;
        }
    }
    // The finger has moved once the stroke has travelled from its press point.
    if (strokeActive_ && c.m_bMoveEvent && !moved_)
        moved_ = std::hypot(c.m_nMovePosX - c.m_nTouchPosX, c.m_nMovePosY - c.m_nTouchPosY) >= 1;
}

void mc_iai_object::StrokeOpe() {
    if (spent_ || !moved_) return;
    Point press{controller.m_nTouchPosX, controller.m_nTouchPosY};
    Point finger{controller.m_nMovePosX, controller.m_nMovePosY};
    // The press point is looked up, not the finger, so moving across other objects does not change
    // where the stroke starts.
    int found = FirstCheck(press);
    if (found < 0) return;
    // Colour 2, right object, is coded 2 * 2 + 1 = 5 and read back as 5 / 2 and 5 % 2. With no
    // start yet the right side is -3, which no found object equals.
    if (found != startColour_ * 2 + startIndex_) {
        if (startColour_ >= 0) dropHighlight(startColour_, startIndex_);
        startColour_ = found / 2;
        startIndex_ = found % 2;
        attachHighlight(startColour_, startIndex_);
        highlights_[startColour_][startIndex_]->gotoAndStop("normal");
    }
    const auto& start = *objects_[startColour_][startIndex_];
    Point to = local(finger);
    drawing_->graphics.clear();
    drawing_->graphics.lineStyle(m_iLineSize, DrawingColour, DrawingAlpha);
    drawing_->graphics.moveTo(start.x, start.y);
    drawing_->graphics.lineTo(to.x, to.y);
    // A pause clears spent_ while the finger may still be down; joinedSinceDown_ lasts until the
    // lift and holds one press to one join.
    if (!joinedSinceDown_) ObjectHitToLine(press, finger);
}

// The first object, by colour and then left before right, of a colour still to join that holds
// the press point: colour * 2 + index, or -1.
int mc_iai_object::FirstCheck(Point press) {
    for (int c = 0; c < colours(); ++c) {
        if (joined_[c]) continue;
        for (int i = 0; i < 2; ++i)
            if (contains(*objects_[c][i], press)) return c * 2 + i;
    }
    return -1;
}

// Only the stroke's two ends count: the colour joins when one of its objects holds the press point
// and the other the finger.
void mc_iai_object::ObjectHitToLine(Point press, Point finger) {
    int c = startColour_;
    const auto& pair = objects_[c];
    // FirstCheck chose the start object by the press point, so its half is already met; what
    // remains is for the finger to reach the partner.
    bool hit0 = contains(*pair[0], press) || contains(*pair[0], finger);
    bool hit1 = contains(*pair[1], press) || contains(*pair[1], finger);
    if (!hit0 || !hit1) return;
    const auto& place = layout_->placement(c);
    attachHighlight(c, 1 - startIndex_);
    for (auto& h : highlights_[c]) h->gotoAndPlay("hitstart");
    // The order of joins_ becomes the order of the slashes and enemies. The number is that of the
    // side the stroke began on: a stroke from a right object at 7 stores 7, whatever its partner's
    // number.
    joins_.push_back({c, startIndex_ == 0 ? place.leftNumber : place.rightNumber});
    joined_[c] = true;
    if (auto* sound = soundOf(*this)) sound->Renda_Success_Se_Play();
    const auto& from = *pair[startIndex_];
    const auto& goal = *pair[1 - startIndex_];
    lines_->graphics.lineStyle(m_iLineSize, LineColours[c], 1);
    lines_->graphics.moveTo(from.x, from.y);
    lines_->graphics.lineTo(goal.x, goal.y);
    spent_ = true;
    joinedSinceDown_ = true;
    drawing_->graphics.clear();
}

// A highlight left alone on an object whose partner was never reached goes with the lift.
void mc_iai_object::TouchUpCheck() {
    for (int c = 0; c < colours(); ++c) {
        bool held0 = highlights_[c][0]->parent() == objects_[c][0].get();
        bool held1 = highlights_[c][1]->parent() == objects_[c][1].get();
        // A joined pair holds both highlights and an untouched one neither, so they differ just
        // for an unfinished colour.
        if (held0 != held1) dropHighlight(c, held0 ? 0 : 1);
    }
}

void mc_iai_object::attachHighlight(int colour, int index) {
    objects_[colour][index]->addChildAt(highlights_[colour][index], 0);
}

// SlashMode and TimeUpCheck drop highlights without asking whether they are attached, hence the
// test for a holder.
void mc_iai_object::dropHighlight(int colour, int index) {
    auto& h = highlights_[colour][index];
    if (auto* holder = h->parent()) holder->removeChild(*h);
    h->stop();
}

// The old show must be closed first: it still needs joins_, effects_ and flung_, which are then
// emptied or refilled here. The level rises from the second board on.
void mc_iai_object::ObjectInitialize() {
    if (!firstBoard_) closeSlashShow();
    lines_->graphics.clear();
    joined_.fill(false);
    if (firstBoard_) {
        // The clock is filled for the first board alone, so the time left carries over from board
        // to board.
        clock_.m_iTime = ComboClock::m_iLimitTime;
        clock_.stop();
    } else {
        m_iLevel = std::min(m_iLevel + 1, m_iMaxLevel);
    }
    firstBoard_ = false;
    clearDelay_->stop();
    ObjectSelect();
    clearing_ = setupPending_ = boardOpen_ = flung_ = false;
    animColour_ = 0;
    scope_.onFrame(appearance_);
}

void mc_iai_object::ObjectSelect() {
    int colourCount = std::clamp(m_aColourNum[m_iLevel], IaiBoardLayout::MinColours, IaiBoardLayout::MaxColours);
    std::vector<double> rows;
    if (Global::G_IOS_PUB_FLAG && nokori_) {
        // On iOS the first row starts 10 above the caption's bottom: a caption at y 60 and 40 high
        // gives 90.
        rows = IaiBoardLayout::rowHeightsFrom(colourCount, nokori_->y + nokori_->height() - 10);
    } else {
        rows = IaiBoardLayout::rowHeights(colourCount, static_cast<int>(UiParam::UI_TOP_BASE_Y + 89));
    }
    Random& random = Runtime::current().random();
    layout_ = std::make_unique<IaiBoardLayout>(colourCount, std::move(rows), [&random] { return random.next(); });
    layout_->ObjectSelect();
    for (int c = 0; c < colourCount; ++c) {
        const auto& place = layout_->placement(c);
        for (int i = 0; i < 2; ++i) {
            auto& object = objects_[c][i];
            if (object->parent() != this) addChild(object);
            object->visible = true;
            Point at = i == 0 ? place.left : place.right;
            object->x = at.x;
            object->y = at.y;
            object->gotoAndStop("wait");
        }
        // The slash picture depends on where the pair was placed, so each board makes its slash
        // clips anew.
        effects_[c] = ClipRegistry::create("iai_slash_0" + std::to_string(place.effectType));
        effects_[c]->stop();
    }
}

// The pairs come up one colour after another; the board opens on the tick the last one starts.
void mc_iai_object::ObjectAnim() {
    // The first colour starts at once; each later one waits until the left object of the colour
    // before it has reached "next".
    if (animColour_ > 0 && objects_[animColour_ - 1][0]->currentLabel() != "next") return;
    for (auto& object : objects_[animColour_]) object->gotoAndPlay("create");
    ++animColour_;
    if (animColour_ < colours()) return;
    boardOpen_ = true;
    clock_.start();
    for (auto* clip : {zan_.get(), count_.get()})
        if (clip) clip->visible = false;
    scope_.offFrame(appearance_);
}

void mc_iai_object::CutinInit() {
    if (cutin_.clip()->parent() == this) addChild(cutin_.clip());  // to the top
    cutin_.play(*this, hero_ ? hero_->x : 320, CutinY, [this] { SlashMode(); });
    clock_.stop();
    // joined_ stays full until the next board is laid out, so without this flag EnterFrame would
    // start the cut-in again on each tick. Strokes find nothing meanwhile, as FirstCheck skips
    // joined colours.
    clearing_ = true;
    if (auto* sound = soundOf(*this)) sound->Tesk_Cutin_Se_Play();
    show_.darken();
}

void mc_iai_object::SlashMode() {
    for (int c = 0; c < colours(); ++c)
        for (int i = 0; i < 2; ++i) {
            dropHighlight(c, i);
            objects_[c][i]->visible = false;
        }
    // The level is raised later, in ObjectInitialize, so this is the score of the board just
    // cleared.
    m_iScore += m_aBoardScore[m_iLevel];
    Global::G_NOW_SOCRE = m_iScore;
    lines_->graphics.clear();
    for (auto* clip : {zan_.get(), count_.get()})
        if (clip) clip->visible = true;
    slashTicks_ = slashSchedule(joins_.size());
    slashTick_ = 0;
    nextSlash_ = 0;
    slashStarted_.assign(joins_.size(), false);
    slashFinished_.assign(joins_.size(), false);
    showOver_ = slashesHeld_ = false;
    scope_.onFrame(slashTurn_);
    scope_.onFrame(slashCheck_);
    clearDelay_->start();
    clock_.stop();
}

// Paused ticks count too: a slash due in a pause starts and plays during it.
void mc_iai_object::SlashTurn() {
    ++slashTick_;
    // With three joins the slashes start on ticks 2, 4 and 6. joins_, slashStarted_ and
    // slashFinished_ share one index, the order of joining.
    while (nextSlash_ < joins_.size() && nextSlash_ < slashTicks_.size() && slashTicks_[nextSlash_] <= slashTick_) {
        int c = joins_[nextSlash_].colour;
        auto& effect = effects_[c];
        addChild(effect);
        effect->visible = true;
        effect->gotoAndPlay(1);
        SetEffectData(c, *effect);
        slashStarted_[nextSlash_] = true;
        ++nextSlash_;
        if (auto* sound = soundOf(*this)) sound->SlashSE();
    }
    if (nextSlash_ >= joins_.size()) scope_.offFrame(slashTurn_);
}

// The slash pictures rise from lower left to upper right; the coin picks the cut's direction
// along the line and the y mirror keeps it on the line's slope.
void mc_iai_object::SetEffectData(int colour, MovieClip& effect) {
    const auto& place = layout_->placement(colour);
    effect.x = (place.left.x + place.right.x) / 2;
    effect.y = (place.left.y + place.right.y) / 2;
    // Turns both numbers into rows counted from the top so they can be compared: the centre top,
    // 4, counts as row 0 and the centre bottom, 9, as row 3, while 7 becomes row 2.
    int l = place.leftNumber == 4 ? 0 : place.leftNumber;
    int r = place.rightNumber == 9 ? 3 : place.rightNumber - 5;
    bool mirrored = Runtime::current().random().below(2) == 0;
    effect.scaleX = mirrored ? -1 : 1;
    // A line from row 0 to row 2 falls to the right. Unmirrored, the rising picture needs scaleY
    // -1 to fall; mirrored in x it falls already and keeps 1.
    effect.scaleY = (mirrored ? l > r : l < r) ? -1 : 1;
    if (place.effectType == 0 || place.effectType == 7) effect.scaleY = 1;
}

void mc_iai_object::SlashCheck() {
    bool paused = Global::G_PAUSE_FLAG;
    for (std::size_t k = 0; k < joins_.size(); ++k) {
        if (!slashStarted_[k] || slashFinished_[k]) continue;
        slashFinished_[k] = RoundShow::watchSlash(*effects_[joins_[k].colour], paused, slashesHeld_);
    }
    // Updated after the loop, so all the slashes of one tick see the same change of pause.
    slashesHeld_ = paused;
    // The slash of the last join alone ends the show; an earlier one still playing is left for
    // closeSlashShow.
    if (!joins_.empty() && slashFinished_.back()) showOver_ = true;
    EnemyWait();
}

void mc_iai_object::EnemyWait() {
    // showOver_ stays set through a pause and SlashCheck stays on the tick, so the enemies are
    // flung on the first tick after it.
    if (!showOver_ || Global::G_PAUSE_FLAG) return;
    scope_.offFrame(slashCheck_);
    if (!flung_) InitEnemy();
    BackShake();
    show_.lighten();
}

void mc_iai_object::InitEnemy() {
    show_.flash();
    for (std::size_t k = 0; k < joins_.size(); ++k) CreateEnemy(static_cast<int>(k), joins_[k].number);
    flung_ = true;
}

void mc_iai_object::CreateEnemy(int k, int number) {
    // Must come before the side is worked out, or 9 would count as a right-hand start. Afterwards
    // 0 to 3 fly to x 0, 5 to 8 to 640, and 4 to either by a coin.
    if (number == 9) number = 4;
    Point start = IaiBoardLayout::enemyStart(number);
    bool fromRight = number >= 5;
    double targetX = number <= 3 ? 0 : fromRight ? 640 : Runtime::current().random().below(2) * 640.0;
    // The curve bends halfway between start and target: from x 320 to 640 the control point is at
    // 480.
    show_.fling(k, start, targetX, (targetX + start.x) / 2, fromRight);
    ++m_iKillCount;
    ZanUpdate();
}

// The show of a cleared board ends here at the latest: slashes still on show go, and enemies not
// yet flung are flung now, without a shake.
void mc_iai_object::closeSlashShow() {
    for (std::size_t k = 0; k < joins_.size(); ++k) {
        auto& effect = effects_[joins_[k].colour];
        if (!effect || effect->parent() != this) continue;
        effect->gotoAndStop(1);
        removeChild(*effect);
    }
    // Has to run before joins_ is emptied. Since CreateEnemy also counts the kills, a cleared
    // board's joins all count even when its show was cut short.
    if (!flung_ && !joins_.empty()) InitEnemy();
    scope_.offFrame(slashTurn_);
    scope_.offFrame(slashCheck_);
    show_.lighten();
    effects_ = {};
    joins_.clear();
    slashStarted_.clear();
    slashFinished_.clear();
    showOver_ = slashesHeld_ = false;
}

void mc_iai_object::InitStart() {
    if (setupPending_) return;
    // Tells PauseCheck to resume the set-up delay after a pause and to leave the clear delay
    // alone.
    setupPending_ = true;
    setupDelay_->start();
}

void mc_iai_object::TimeUpCheck() {
    // A board being cleared holds time-up off until the next one is laid out and clearing_ falls.
    if (clock_.m_iTime > -1 || clearing_ || ended_) return;
    ended_ = true;
    moved_ = false;
    for (int c = 0; c < colours(); ++c)
        for (int i = 0; i < 2; ++i) {
            dropHighlight(c, i);
            objects_[c][i]->visible = false;
        }
    lines_->graphics.clear();
    drawing_->graphics.clear();
    clock_.stop();
    const auto& table = OtherParam::COMBO_IAI_PARAM_ARR;
    // Kills are counted when enemies are flung, so joins on a board left unfinished do not add to
    // the bonus.
    closeCommon(BandBonus(m_iKillCount, bandLimits(table, Levels), bandBonus_, true));
    waitDon(ClipRegistry::create("mc_combo_don"), [this] { restoreHostPosition(); });
    BackShake();
    finalDelay_->start();
}

void mc_iai_object::ReStartCheck() { leaveHost("start"); }

void mc_iai_object::BackTitleRemove() { leaveHost(nullptr); }

void mc_iai_object::released() {
    for (auto& pair : objects_)
        for (auto& object : pair)
            if (object && object->parent() == this) removeChild(*object);
    show_.release();
    if (cutin_.clip()->parent() == this) removeChild(*cutin_.clip());
}

bool mc_iai_object::contains(const MovieClip& object, Point stagePoint) const {
    // Objects are hidden rather than removed after a board, so the visible test keeps them from
    // being hit.
    return object.visible && object.parent() && object.hitTestPoint(stagePoint.x, stagePoint.y, true, true);
}

Point mc_iai_object::local(Point stagePoint) const { return globalToLocal(stagePoint); }

}  // namespace tesk
