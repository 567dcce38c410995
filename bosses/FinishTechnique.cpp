/*
 * Runs a clip that is part timeline, part drag game. Frame scripts play the sounds and set `flag`;
 * on frame 22 the timeline stands, and pointer events and a countdown on each frame decide whether
 * it goes on to "finish" or leaves its parent. Moves and the reset after a mistake share `count`,
 * the last button reached, and `m_iNextBtnNum`, the one accepted next. A shake switches the input
 * off but not the countdown, so a mistake costs time.
 */
#include "bosses/FinishTechnique.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Global.h"
#include "core/sound/SoundControl.h"
#include "platform/ClipRegistry.h"
#include "platform/Runtime.h"
#include "shell/RootScene.h"
#include "shell/menu/RootSound.h"

namespace tesk {

namespace {

constexpr const char* Names[] = {"mc_vessa", "mc_vessa2", "mc_vessa3", "mc_vessa4", "mc_vessa5"};
// In the same order as Names, one entry a stage. Stage 5, for example, has five buttons touched
// through their child `mc`, its finish sound on frame 115 and its end on frame 176.
constexpr FinishTechnique::StageValues Values[] = {
    {4, false, 96, 157}, {4, false, 120, 183}, {4, false, 95, 152}, {5, false, 96, 158}, {5, true, 115, 176}};
constexpr std::uint32_t LooseColour = 0xFFFFFF, FixedColour = 0xFFFF00;
constexpr double LineAlpha = 0.5;

int stageIndex(int stage) { return stage >= 1 && stage <= 5 ? stage - 1 : 0; }

bool registerAs(int index) {
    const char* name = Names[index];
    const FinishTechnique::StageValues& v = Values[index];
    // The buttons are needed on frame 27 as well as 22, because the script there flashes the first
    // one again.
    ClipContract contract{.minFrames = v.endFrame,
                          .labels = {{"finish", FinishTechnique::StrokeFrame + 1, FinishTechnique::FlagZeroFrame}},
                          .children = {{"blackout", 1}, {"blackout", v.endFrame}, {"btn_intro", FinishTechnique::IntroWaitFrame},
                                       {"one", FinishTechnique::StrokeFrame}}};
    for (int k = 1; k <= v.buttons; ++k)
        for (int frame : {FinishTechnique::StrokeFrame, FinishTechnique::FlagZeroFrame})
            contract.children.push_back({"btn_" + std::to_string(k), frame});
    return ClipRegistry::add(
        name, [name, v] { return std::static_pointer_cast<MovieClip>(std::make_shared<FinishTechnique>(name, v)); },
        std::move(contract));
}

const bool registered[] = {registerAs(0), registerAs(1), registerAs(2), registerAs(3), registerAs(4)};

void playSound(const DisplayObject& clip, void (SoundControl::*effect)()) {
    if (auto* s = soundOf(clip)) (s->*effect)();
}

double random() { return Runtime::current().random().next(); }

}  // namespace

const char* FinishTechnique::classOfStage(int stage) { return Names[stageIndex(stage)]; }
const FinishTechnique::StageValues& FinishTechnique::values(int stage) { return Values[stageIndex(stage)]; }

FinishTechnique::FinishTechnique(const std::string& definition, const StageValues& stageValues)
    : MovieClip(definition), values_(stageValues) {
    addFrameScript(1, [this] { flag = 4; });
    addFrameScript(2, [this] { flag = 0; });
    addFrameScript(IntroWaitFrame, [this] { stop(); });
    addFrameScript(StrokeFrame, [this] {
        stop();
        StrokeStart();
        flag = 3;
    });
    // "finish" starts on frame 23, so after a success `flag` still reads 3 until the timeline gets
    // here.
    addFrameScript(FlagZeroFrame, [this] {
        flag = 0;
        if (auto first = button(1)) first->gotoAndPlay("flash");
    });
    addFrameScript(CutinSoundFrame, [this] { playSound(*this, &SoundControl::Tesk_Cutin_Se_Play); });
    addFrameScript(SkillSoundFrame, [this] { playSound(*this, &SoundControl::Finish_Skill_Se_Play); });
    addFrameScript(values_.finishSound, [this] { playSound(*this, &SoundControl::Finish_Se_Play); });
    addFrameScript(values_.endFrame, [this] {
        stop();
        flag = 2;
        trace("success");
    });

    // Callbacks and listeners are kept as members because taking one off the scope needs the same
    // object that was put on.
    count_ = Callback([this] { CountTimer(); });
    shake_ = Callback([this] { ShakeTick(); });
    press_ = Listener([this](Event&) { touch(); });
    move_ = Listener([this](Event& e) {
        if (auto* p = dynamic_cast<PointerEvent*>(&e)) funcMove({p->stageX, p->stageY});
    });
    release_ = Listener([this](Event&) { touchUp(); });
    removed_ = Listener([this](Event&) { leave(); });
    scope_.listen(*this, events::Removed, removed_);
}

FinishTechnique::~FinishTechnique() { rootHome(); }

bool FinishTechnique::standsWaiting() const {
    int f = currentFrame();
    return f == IntroWaitFrame || f == StrokeFrame || f == values_.endFrame;
}

std::shared_ptr<MovieClip> FinishTechnique::button(int number) const {
    return number >= 1 && number <= int(m_aBtnArray.size()) ? m_aBtnArray[std::size_t(number - 1)] : nullptr;
}

// Null when the stage wants the child and the button has none; funcMove then skips that button.
std::shared_ptr<DisplayObject> FinishTechnique::touchArea(int number) const {
    auto b = button(number);
    if (!b || !values_.touchAreaChild) return b;
    return b->getChildByName("mc");
}

Point FinishTechnique::buttonPoint(int number) const {
    auto b = button(number);
    return b ? Point{b->x, b->y} : Point{};
}

void FinishTechnique::StrokeStart() {
    // The stroke game starts once: a clip sent to this frame again keeps the game it has.
    if (shape) return;
    count = 0;
    timer = Seconds;
    frameCount = 0;
    m_on = false;
    random1 = 30;
    random2 = 29;
    m_iNowBtnNum = 0;
    m_iNextBtnNum = 1;
    m_aBtnArray.clear();
    for (int k = 1; k <= values_.buttons; ++k)
        if (auto b = child<MovieClip>("btn_" + std::to_string(k))) m_aBtnArray.push_back(b);
    if (auto first = button(1)) posSet(*first);

    // Two shapes, because the loose line is wiped and redrawn with each move while the fixed
    // segments between reached buttons have to stay.
    shape = std::make_shared<Shape>();
    shape2 = std::make_shared<Shape>();
    addChild(shape);
    addChild(shape2);
    LineStyles();

    if (auto first = button(1)) first->gotoAndPlay("next");
    // Digit d is on frame d + 1, so the count from 5 starts on frame 6.
    if (auto digit = child<MovieClip>("one")) digit->gotoAndStop(Seconds + 1);
    listenInput(true);
    scope_.onFrame(count_);
}

void FinishTechnique::LineStyles() {
    shape->graphics.clear();
    shape->graphics.lineStyle(LineWidth, LooseColour, LineAlpha);
    shape2->graphics.clear();
    shape2->graphics.lineStyle(LineWidth, FixedColour, LineAlpha);
}

void FinishTechnique::listenInput(bool on) {
    if (on) {
        scope_.listen(*this, events::Press, press_);
        scope_.listen(*this, events::Release, release_);
    } else {
        scope_.unlisten(*this, events::Press, press_);
        scope_.unlisten(*this, events::Release, release_);
        scope_.unlisten(*this, events::Move, move_);
    }
}

void FinishTechnique::touch() { scope_.listen(*this, events::Move, move_); }

// Only a stroke that has reached a button steps back. After button 2 the next is 3; lifting makes
// it 2, and lifting again without reaching anything leaves it at 2, because m_on is already false.
void FinishTechnique::touchUp() {
    scope_.unlisten(*this, events::Move, move_);
    // The chain stays; the next stroke goes on from the last button reached, once it is passed again.
    if (m_on) m_iNextBtnNum -= 1;
    m_iNowBtnNum = 0;
    m_on = false;
    shape->graphics.clear();
    shape->graphics.lineStyle(LineWidth, LooseColour, LineAlpha);
}

void FinishTechnique::posSet(const MovieClip& b) {
    btn_posX = b.x;
    btn_posY = b.y;
}

void FinishTechnique::DrawLoose(Point to) {
    Point local = globalToLocal(to);
    shape->graphics.clear();
    shape->graphics.lineStyle(LineWidth, LooseColour, LineAlpha);
    shape->graphics.moveTo(btn_posX, btn_posY);
    shape->graphics.lineTo(local.x, local.y);
}

// Adds a segment without clearing, so the chain builds up until LineStyles wipes it.
void FinishTechnique::DrawFixed(int from, int to) {
    Point a = buttonPoint(from), b = buttonPoint(to);
    shape2->graphics.moveTo(a.x, a.y);
    shape2->graphics.lineTo(b.x, b.y);
}

// Tests the buttons in rising order against one finger position, so a finger over both k and k + 1
// can reach the two in one move. With four buttons and 2 reached, `count` is 2 and the next is 3:
// touching 3 extends the chain, 2 does nothing, and 1 or 4 starts the shake.
void FinishTechnique::funcMove(Point finger) {
    int n = int(m_aBtnArray.size());
    for (int k = 1; k <= n; ++k) {
        auto area = touchArea(k);
        if (!area || !area->hitTestPoint(finger.x, finger.y, true)) continue;
        m_iNowBtnNum = k;
        if (BtnCorrectChk(k) && k < n) {
            count = k;
            m_iNextBtnNum = k + 1;
            button(k)->gotoAndPlay("flash");
            button(k + 1)->gotoAndPlay("next");
            if (k >= 2 && m_on) DrawFixed(k - 1, k);
            m_on = true;
            posSet(*button(k));
            playSound(*this, &SoundControl::LifeUp_Get_Se_Play);
        } else if (BtnCorrectChk(k)) {
            // The last segment needs no check of m_on: reaching the last button ends the game, so
            // it cannot have been drawn before.
            count = n;
            button(n)->gotoAndPlay("flash");
            DrawFixed(n - 1, n);
            shape->graphics.clear();
            m_on = false;
        } else if (k != count) {
            // Resting on, or passing back over, the last button reached is no fault.
            BossShake();
        }
    }
    // With no buttons `count` and n are both 0, which must not pass for a success.
    if (n > 0 && count == n) Success();
    else if (m_on) DrawLoose(finger);
}

// The countdown goes first, so that it cannot time out a game already won. Both shapes leave the
// display but their pointers stay set, which keeps StrokeStart from beginning a second game.
void FinishTechnique::Success() {
    scope_.offFrame(count_);
    removeChild(*shape);
    removeChild(*shape2);
    listenInput(false);
    gotoAndPlay("finish");
}

// The home position is saved before the first jolt, and the early return keeps a second wrong
// button from saving a displaced one. Input stays off until BtnFailure.
void FinishTechnique::BossShake() {
    if (shaking()) return;
    listenInput(false);
    DisplayObject* root = RootScene::of(*this);
    if (!root) root = stage();
    mBoss = root ? root->self() : nullptr;
    if (root) rootHome_ = {root->x, root->y};
    shakeTick_ = 1;
    scope_.onFrame(shake_);
}

// rootHome_ holds a usable position only during a shake, so callers must come here before they set
// shakeTick_ to 0.
void FinishTechnique::rootHome() {
    if (auto root = mBoss.lock(); root && shaking()) root->x = rootHome_.x, root->y = rootHome_.y;
}

void FinishTechnique::ShakeTick() {
    // A pause holds the shake with the picture where it belongs; a clip gone with its battle ends it.
    if (Global::G_PAUSE_FLAG || !onStage()) {
        rootHome();
        if (!onStage()) {
            scope_.offFrame(shake_);
            shakeTick_ = 0;
        }
        return;
    }
    int tick = shakeTick_++;
    if (auto cover = blackout(); cover && cover->alpha < 1) cover->alpha = std::min(1.0, cover->alpha + ShakeDarken);
    // For random values from 0 up to but not including 1, the first tick gives offsets of 1 to 30.
    // After it random1 is 2 and random2 is 1, so later jolts are 1 or 2, with x always negative
    // and y always positive, as the second draw can then only give 1.
    double dx = std::floor(random() * random1) + 1;
    if (std::floor(random() * random2) + 1 == 1) dx = -dx;
    double dy = std::floor(random() * random1) + 1;
    if (std::floor(random() * random2) + 1 == 2) dy = -dy;
    random1 = 2;
    random2 = 1;
    if (auto root = mBoss.lock()) {
        // Odd ticks displace the root and even ones put it home, so the tenth and last leaves it
        // where it was.
        bool jolt = tick % 2 == 1;
        root->x = rootHome_.x + (jolt ? dx : 0);
        root->y = rootHome_.y + (jolt ? dy : 0);
    }
    if (tick == ShakeTicks) {
        scope_.offFrame(shake_);
        shakeTick_ = 0;
        BtnFailure();
    }
}

// Back to button 1 with the fixed lines wiped, while the timer keeps its value. Only press and
// release are listened to again, so a new stroke needs a new press.
void FinishTechnique::BtnFailure() {
    for (int k = 1; k <= int(m_aBtnArray.size()); ++k)
        if (k == 1) button(k)->gotoAndPlay("next");
        else button(k)->gotoAndStop("comp");
    m_iNextBtnNum = 1;
    count = 0;
    m_on = false;
    LineStyles();
    if (auto cover = blackout()) cover->alpha = 0;
    random1 = 30;
    random2 = 29;
    listenInput(true);
}

void FinishTechnique::CountTimer() {
    // The buttons hold through a pause too; the clip itself is left where it stands. A clip that left
    // the stage with its battle counts no more.
    if (!onStage()) return;
    if (Global::G_PAUSE_FLAG) {
        held_.freeze(m_aBtnArray);
        return;
    }
    held_.thaw();
    // Thirty ticks take one off the digit: 0 shows after 150 counted ticks and the timer turns -1
    // after 180. There it stays, as the mark that the fade is running.
    if (timer > -1 && ++frameCount >= TicksPerDigit) {
        --timer;
        frameCount = 0;
        if (timer >= 0)
            if (auto digit = child<MovieClip>("one")) digit->gotoAndStop(timer + 1);
    }
    if (timer != -1) return;
    auto cover = blackout();
    // From a clear cover, steps of 0.07 reach full black on the 15th tick, and the next one times
    // out. Without a cover the time-out comes at once.
    if (cover && cover->alpha < 1) cover->alpha = std::min(1.0, cover->alpha + FadeStep);
    else TimeOut();
}

void FinishTechnique::TimeOut() {
    listenInput(false);
    scope_.offFrame(count_);
    if (auto* holder = parent()) holder->removeChild(*this);
    flag = 1;
    trace("timeout");
}

// Buttons held by a pause are played again here, since CountTimer, which would have thawed them,
// is off the scope by now.
void FinishTechnique::leave() {
    scope_.clear();
    held_.thaw();
    rootHome();
    shakeTick_ = 0;
}

void FinishTechnique::trace(const char* outcome) const {
    if (Runtime::exists()) Runtime::current().traceEvent("finish", outcome);
}

}  // namespace tesk
