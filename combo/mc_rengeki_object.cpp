/*
 * Slides rows of arrows past a cursor, judges the player's flicks against them, then pays out the
 * hits as enemies for the hero to cut down. AllowInit lays a row; EnterFrame then handles pauses
 * and either judges arrows or, with m_bEnemyMode set, runs EnemyMode. Hits are queued in
 * m_vCreatePos, with a matching done flag in m_vEnemyComp, and rowEnd turns that queue into the
 * enemy phase or times the next row. Both ways lead back to AllowInit through m_tAllowTimer until
 * m_bEndFlag is set; EndSequence then closes the game and m_tZanTimer calls Remove.
 */
#include "combo/mc_rengeki_object.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/PooledEffect.h"
#include "combo/RengekiFlick.h"
#include "combo/RoundCutin.h"
#include "combo/mc_rengeki_hatena.h"
#include "combo/mc_rengeki_pusheffect.h"
#include "combo/rengeki_cursor.h"
#include "core/Global.h"
#include "core/sound/SoundControl.h"
#include "core/tables/OtherParam.h"
#include "core/tables/UiParam.h"
#include "platform/ClipRegistry.h"
#include "platform/Runtime.h"
#include "shell/menu/RootSound.h"
#include "shell/menu/StillClip.h"
#include "shell/title/DigitDisplay.h"

namespace tesk {

namespace {

const bool registered = [] {
    // Made with its starting score (ComboGames), never by name; the entry carries the contract.
    ClipRegistry::add("mc_rengeki_object", [] { return std::shared_ptr<MovieClip>(); },
                      {1,
                       {},
                       {{"navi", 1}, {"nokori", 1}, {"time_one", 1}, {"time_ten", 1}, {"count", 1}, {"zan", 1},
                        {"cursor", 1}, {"input", 1}}});
    // The arrow, pointing up at rotation 0.
    registerStillClip("rengeki_allow", {.minFrames = 3, .labels = {{"normal", 1, 1}, {"ok", 2, 2}, {"miss", 3, 3}}, .children = {}});
    return true;
}();

const auto& Table = OtherParam::COMBO_RENGEKI_PARAM_ARR;
constexpr int FirstBandRow = 8;

TweenProps motion(TweenValues to, double seconds, Ease ease = Ease::Linear, std::optional<Point> control = {}) {
    TweenProps p;
    p.to = to;
    p.seconds = seconds;
    p.ease = ease;
    p.control = control;
    return p;
}

// Rounds half up, as the draws and the drop's spread do.
int roundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Directions of a row before hard mode, by the draw 0, 1, 2; and in hard mode by 0 to 6.
constexpr int EasyDraw[] = {RengekiFlick::Right, RengekiFlick::Up, RengekiFlick::Left};
constexpr int HardDraw[] = {RengekiFlick::Left,  RengekiFlick::UpLeft,    RengekiFlick::Up,      RengekiFlick::UpRight,
                            RengekiFlick::Right, RengekiFlick::DownRight, RengekiFlick::DownLeft};

// A side entry has two legs: from the edge to `stand`, then along a bent path to the hero. `ease`
// shapes only the vertical motion of the first leg; approachExtra lengthens the second.
struct EntryPath {
    double startY;  // the start's x is just off the side
    int side;       // -1 left, +1 right
    Point stand;
    double controlX, controlY;  // controlX < 0: halfway between 210 (or 430) and the hero
    double approachExtra;
    Ease ease;
};
// Entries 0, 1, 3, 4, 5, 6 (2 comes from above).
EntryPath entryPath(int entry, double hx) {
    switch (entry) {
        case 0: return {360, -1, {120, 200}, 240, 300, 0.2, Ease::CubicOut};
        case 1: return {100, -1, {90, 30}, (210 + hx) / 2, 190, 0.2, Ease::QuartOut};
        case 3: return {100, +1, {550, 30}, (430 + hx) / 2, 190, 0.2, Ease::QuartOut};
        case 4: return {360, +1, {520, 200}, 400, 300, 0.2, Ease::CubicOut};
        case 5: return {500, +1, {520, 240}, 400, 340, 0, Ease::CubicOut};
        default: return {500, -1, {120, 240}, 240, 340, 0, Ease::CubicOut};
    }
}

}  // namespace

mc_rengeki_object::mc_rengeki_object(int score)
    : ComboBase("mc_rengeki_object", score, "rengeki"), cutin_(std::make_unique<RoundCutin>(scope_)) {
    addFrameScript(1, [this] { stop(); });
    cursor_ = child<rengeki_cursor>("cursor");
    input_ = child<mc_rengeki_pusheffect>("input");
    hatena_ = ClipRegistry::createAs<mc_rengeki_hatena>("mc_rengeki_hatena");
    for (int l = 0; l <= m_iMaxLevel; ++l) {
        // At least one arrow, so that a row has something to judge, and at most PoolSize, since
        // these counts index the fixed arrow pool.
        m_aLevelAllowNum[l] = std::clamp(Table.at(l, 0), 1, PoolSize);
        m_aLevelSpeed[l] = Table.at(l, 1);
        m_aLevelAllowLength[l] = Table.at(l, 2);
        m_aLevelScore[l] = Table.at(l, 3);
    }
    m_aCompleteScore = bandBonuses(Table, FirstBandRow);
    m_tAllowTimer = scope_.timer(50, 1, [this] {
        if (!m_bEndFlag) AllowInit();
    });
    m_tHatenaTimer = scope_.timer(HatenaHideMs, 1, [this] {
        if (hatena_) hatena_->visible = false;
    });
    m_tZanTimer = scope_.timer(ClosingMs, 1, [this] { Remove(); });
    enterFrame_ = Callback([this] { EnterFrame(); });
}

mc_rengeki_object::~mc_rengeki_object() { scope_.clear(); }

double mc_rengeki_object::heroX() const { return hero_ ? hero_->x : 320; }
double mc_rengeki_object::heroY() const { return hero_ ? hero_->y : 600; }
int mc_rengeki_object::levelArrows() const { return m_aLevelAllowNum[std::clamp(m_iLevel, 0, m_iMaxLevel)]; }
int mc_rengeki_object::rowLength() const { return levelArrows(); }

// The order matters: the cursor is placed before AllowInit because arrows copy its y, the pools
// are built before it because it uses their clips, and the strip is set after it because it puts
// the level at 0.
void mc_rengeki_object::init() {
    takeHost([this] { Remove(); });
    layoutCommon();
    double u = UiParam::UI_TOP_BASE_Y + 89;
    if (cursor_) {
        cursor_->x = heroX();
        cursor_->y = heroY() - 250 + u * 0.5;
    }
    if (input_) {
        input_->x = cursor_ ? cursor_->x : heroX();
        input_->y = cursor_ ? cursor_->y : heroY();
        input_->visible = false;
        input_->gotoAndStop("wait");
    }
    if (blackAlpha_) blackAlpha_->visible = true;
    if (hatena_) {
        hatena_->y = (nokori_ ? nokori_->y : u + 110) + 30;
        addChild(hatena_);
    }
    buildPools();
    AllowInit();
    if (hatena_) hatena_->SetHatenaVisible(levelArrows());
    MoveHatenaUi();
    scope_.onFrame(enterFrame_);
}

void mc_rengeki_object::buildPools() {
    // Enemies go in at the index of navi_, so they lie under it, while slashes and arrows are
    // added on top.
    std::size_t below = navi_ ? std::max(0, getChildIndex(*navi_)) : 0;
    for (int k = 0; k < PoolSize; ++k) {
        auto& e = enemies_[k];
        e.clip = ClipRegistry::create("mc_combo_zako");
        if (!e.clip) e.clip = std::make_shared<MovieClip>("mc_combo_zako");
        e.clip->visible = false;
        addChildAt(e.clip, below + k);
    }
    for (auto& slash : slashes_) {
        slash = ClipRegistry::createAs<PooledEffect>("mc_normal_slash");
        if (!slash) continue;
        slash->stop();
        slash->visible = false;
        addChild(slash);
    }
    for (auto& a : arrows_) {
        a.clip = ClipRegistry::create("rengeki_allow");
        if (!a.clip) a.clip = std::make_shared<MovieClip>("rengeki_allow");
        a.clip->x = AllowParkX;
        a.clip->visible = false;
        addChild(a.clip);
    }
}

void mc_rengeki_object::AllowInit() {
    if (m_bFirstRow) {
        m_bFirstRow = false;
        m_iKillCount = 0;
        m_iLevel = 0;
        clock_.m_iTime = ComboClock::m_iLimitTime;
    }
    m_iNextNum = 0;
    m_iCreateNum = 0;
    m_vCreatePos.clear();
    m_vEnemyComp.clear();
    m_bMissDelFlag = false;
    int n = levelArrows();
    double s = m_aLevelAllowLength[m_iLevel] * 10.0;
    double seconds = LEVEL_SPEED[std::clamp(m_iLevel, 0, m_iMaxLevel)];
    m_iAllowNum = n;
    for (int k = 0; k < n; ++k) {
        Arrow& a = arrows_[k];
        a.slide.stop();
        a.drop.stop();  // an arrow of the last row may still be falling
        a.clip->gotoAndStop("normal");
        a.clip->scaleX = a.clip->scaleY = 1;
        // Every arrow covers the same distance, 700 + n*s, in the same time, so the spacing s
        // holds all the way. With n = 3 and s = 100 they start at 700, 800 and 900 and end at
        // -300, -200 and -100, each having moved 1000. A longer or wider row given the same
        // seconds therefore moves faster.
        a.clip->x = 700 + s * k;
        a.clip->y = cursor_ ? cursor_->y : 0;
        a.clip->visible = false;
        drawDirection(a);
        a.slide = Tween::to(scope_, a.clip, motion({.x = -n * s + s * k}, seconds));
        a.slide.play();
    }
    if (count_) count_->visible = false;
    if (zan_) zan_->visible = false;
    if (cursor_) cursor_->visible = true;
    m_bMissFlag = false;
    m_bTimeFlag = true;
    // In a pause the clock stays stopped; m_bTimeFlag, set just above, makes pauseStep start it on
    // resume.
    if (!Global::G_PAUSE_FLAG) clock_.start();
    m_bHatenaMove = false;
    m_bAllowInit = true;
}

void mc_rengeki_object::drawDirection(Arrow& a) {
    double r = Runtime::current().random().next();
    // Rounding gives the two ends of a list half the weight of the other entries. In easy mode a
    // draw of 0.2 gives 0.4 and so Right, 0.3 gives 0.6 and so Up, 0.8 gives 1.6 and so Left: up
    // comes about half the time.
    a.type = m_bDifficulty ? HardDraw[roundHalfUp(r * 6)] : EasyDraw[roundHalfUp(r * 2)];
    a.clip->rotation = RengekiFlick::Directions[a.type].rotation;
}

void mc_rengeki_object::MoveHatenaUi() {
    if (!hatena_) return;
    hatenaSlide_.stop();
    hatena_->visible = true;
    hatena_->x = 640 + hatena_->width() / 2;
    hatenaSlide_ = Tween::to(scope_, hatena_, motion({.x = 0}, 0.5));
    hatenaSlide_.play();
    m_bHatenaMove = true;
}

// The order of the steps counts. showArrows and Failure can both raise m_bMissDelFlag, and
// MissHandling answers them once, after judging; rowEnd comes later still, so a miss on the last
// arrow can end the row in the same frame.
void mc_rengeki_object::EnterFrame() {
    Global::G_NOW_SOCRE = m_iScore;
    bool paused = Global::G_PAUSE_FLAG;
    pauseStep(paused);
    if (m_bEnemyMode) {
        if (!paused) {
            EnemyMode();
            ++m_iFrameCount;
        }
        return;
    }
    if (!paused) {
        showArrows();
        ControllerOpe();
    }
    bool left = m_iAllowNum > 0;
    bool inReach = false;
    if (left && nextInReach()) {
        next().clip->gotoAndStop("ok");
        inReach = !paused;
    }
    if (cursor_ && !cursor_->busy()) {
        // "ok" is started only on entering reach; restarting it each frame would keep it from
        // playing on.
        if (!inReach) cursor_->gotoAndStop("normal");
        else if (cursor_->currentLabel() != "ok") cursor_->gotoAndPlay("ok");
    }
    if (inReach) judgeFlick();
    else if (!m_bTouchFlag) m_bFstTouch = false;
    endCheck();
    if (m_bMissDelFlag && m_iAllowNum > 0) MissHandling();
    rowEnd();
    if (!m_bEnemyMode && Global::G_MENU_BACK_FLAG) Remove();
}

// While paused, the clock and timers are stopped on every frame, which also catches one started
// during the pause, but tweens are held only once. Resume starts just what should run: the clock
// if m_bTimeFlag is set, the closing timer if it had begun, and the tweens that were under way.
void mc_rengeki_object::pauseStep(bool paused) {
    if (paused) {
        clock_.stop();
        if (m_tAllowTimer->running()) {
            m_tAllowTimer->stop();
            allowHeld_ = true;
        }
        m_tZanTimer->stop();
        if (paused_) return;
        paused_ = true;
        auto hold = [this](Tween& t) {
            if (!t.running()) return;
            t.pause();
            pausedTweens_.push_back(t);
        };
        hold(hatenaSlide_);
        for (auto& e : enemies_) {
            for (auto& t : e.flight) hold(t);
            hold(e.knock);
        }
        if (!m_bEnemyMode)
            for (auto& a : arrows_) hold(a.slide);
        return;
    }
    if (paused_) {
        paused_ = false;
        if (m_bTimeFlag) clock_.start();
        if (closingStarted_) m_tZanTimer->start();
        // The wait that the pause stopped starts again in full, and holds the row end till then.
        if (allowHeld_) m_tAllowTimer->start();
        allowHeld_ = false;
        for (auto& t : pausedTweens_) t.play();
        pausedTweens_.clear();
    }
    // EndSequence only raises m_bDonFlag; the closing wait begins here, once, on an unpaused
    // frame.
    if (m_bDonFlag && !closingStarted_) {
        closingStarted_ = true;
        m_tZanTimer->start();
    }
}

void mc_rengeki_object::showArrows() {
    int n = levelArrows();
    for (int k = 0; k < n; ++k) arrows_[k].clip->visible = arrows_[k].clip->x <= ShowArrowX;
    // The next arrow counts as passed from exactly m_nLength left of the cursor, where the strict
    // test in nextInReach has just ended, so the two never overlap. With the cursor at 320 and a
    // reach of 40, say, x = 281 can still be flicked and x = 280 is a miss.
    if (m_iAllowNum > 0 && cursor_ && next().clip->x <= cursor_->x - m_nLength) {
        m_bMissDelFlag = true;
        m_bMissFlag = true;
    }
}

bool mc_rengeki_object::nextInReach() const {
    if (!cursor_) return false;
    const auto& a = arrows_[m_iNextNum].clip;
    return std::hypot(a->x - cursor_->x, a->y - cursor_->y) < m_nLength;
}

// Turns controller events into stroke flags. m_bDelFlug marks a stroke that has already judged an
// arrow; its further moves are dropped until a new press, so one stroke decides one arrow at most.
void mc_rengeki_object::ControllerOpe() {
    Controller& c = controller;
    if (c.m_bUpEvent) {
        m_bTouchFlag = false;
        c.TouchUpReset();
    }
    if (c.m_bTouchEvent && c.m_nMovePosY >= 0) {
        m_bTouchFlag = true;
        m_bDelFlug = false;
        m_bMoveFlag = false;
        // A move recorded before this press belongs to the stroke before it.
        c.m_bMoveEvent = false;
        c.TouchUpReset();
    }
    if (c.m_bMoveEvent) {
        if (!m_bDelFlug) m_bMoveFlag = true;
        else c.MoveOkReset();
    }
}

void mc_rengeki_object::judgeFlick() {
    if (!m_bTouchFlag || m_iAllowNum <= 0) return;
    // The first frame with the finger down in reach only arms the check; judging can begin on the
    // next one.
    if (!m_bFstTouch) {
        m_bFstTouch = true;
        return;
    }
    if (m_bDelFlug || !m_bMoveFlag) return;
    const Controller& c = controller;
    double dx = c.m_nMovePosX - c.m_nTouchPosX, dy = c.m_nMovePosY - c.m_nTouchPosY;
    // A stroke shorter than TOUCH_LEN is neither hit nor miss and may still grow.
    if (!(std::hypot(dx, dy) >= TOUCH_LEN)) return;
    int arrowType = next().type;
    int flick = RengekiFlick::type(RengekiFlick::angle(dx, dy), arrowType);
    if (input_) input_->rotation = RengekiFlick::effectRotation(flick);
    if (flick == arrowType) Success();
    else Failure();
}

// Parks the hit arrow, queues the enemy entry that belongs to its direction and steps to the next
// arrow. The strip slot is numbered by m_iNextNum, so it must be filled before the step.
void mc_rengeki_object::Success() {
    if (cursor_) cursor_->gotoAndPlay("success");
    if (input_) input_->gotoAndPlay("input");
    Arrow& a = next();
    a.clip->visible = false;
    a.clip->x = AllowParkX;
    a.slide.stop();
    if (auto* sound = soundOf(*this)) sound->Renda_Success_Se_Play();
    m_vCreatePos.push_back(RengekiFlick::Directions[a.type].entry);
    m_vEnemyComp.push_back(false);
    if (hatena_) hatena_->HatenaSuccess(m_iNextNum, a.clip->rotation);
    // Held at the last pool index, so next() stays valid after the last arrow of a full row.
    m_iNextNum = std::min(m_iNextNum + 1, PoolSize - 1);
    --m_iAllowNum;
    // Only a row with no miss levels up: an earlier miss leaves m_bMissFlag set until the next
    // AllowInit. The level itself rises at the end of EnemyMode, so this row's enemies still score
    // at the old level.
    if (m_iAllowNum == 0 && !m_bMissFlag && !m_bCutinFlag) {
        if (cursor_) cursor_->visible = false;
        cutin_->play(*this, heroX(), heroY() - 150);
        m_bCutinFlag = true;
        if (auto* sound = soundOf(*this)) sound->Tesk_Cutin_Se_Play();
        m_bLevelUp = true;
    }
    m_bDelFlug = true;
}

// Stops the arrow where it is and raises the miss flags; MissHandling, later in the same frame,
// drops it and steps on, just as for an arrow that slid past.
void mc_rengeki_object::Failure() {
    m_bDelFlug = true;
    next().slide.stop();
    if (cursor_) cursor_->gotoAndPlay("input");
    if (input_) input_->gotoAndPlay("input");
    m_bMissDelFlag = true;
    m_bMissFlag = true;
}

void mc_rengeki_object::MissHandling() {
    m_bMissDelFlag = false;
    Arrow& a = next();
    a.slide.stop();
    if (hatena_) hatena_->HatenaFailed(m_iNextNum, a.clip->rotation);
    Random& random = Runtime::current().random();
    // The sideways spread is -100 to 100 and the turn -360 to 360 degrees. A draw of 0.75 gives
    // 150 - 100 = 50, so an arrow at x 320 falls to 370, 600 lower, shrinking to nothing.
    double dx = roundHalfUp(random.next() * 200) - 100;
    double dr = roundHalfUp(random.next() * 720) - 360;
    double fromX = a.clip->x, fromY = a.clip->y;
    double endX = std::trunc(fromX + dx);
    a.clip->visible = true;
    a.clip->gotoAndStop("miss");
    a.drop = Tween::to(scope_, a.clip,
                       motion({.x = endX, .y = fromY + 600, .rotation = std::trunc(a.clip->rotation + dr), .scaleX = 0, .scaleY = 0},
                              0.5, Ease::Linear, Point{(fromX + endX) / 2, fromY + 200}));
    auto clip = a.clip;
    double parkY = cursor_ ? cursor_->y : fromY;
    a.drop.onComplete([clip, parkY] {
        clip->x = AllowParkX;
        clip->y = parkY;
        clip->visible = false;
    });
    a.drop.play();
    if (auto* sound = soundOf(*this)) sound->Tesk_Damage_Se_Play();
    m_iNextNum = std::min(m_iNextNum + 1, PoolSize - 1);
    --m_iAllowNum;
}

// Waits for the hero's "stand" label, so that a slash still playing can finish before the closing;
// with no hero it goes straight on.
void mc_rengeki_object::endCheck() {
    if (!m_bEndFlag || m_bDonFlag || m_iAllowNum > 0 || m_tZanTimer->running()) return;
    if (hero_ && hero_->currentLabel() != "stand") return;
    EndSequence();
}

// Chooses what follows a finished row. Hits come first: they wait for the input effect, then start
// the enemy phase with the clock stopped. With no hits, the game ends if the time is used up, or
// else the next row is timed. Time is tested only once the arrows are gone, so a row under way is
// still played out.
void mc_rengeki_object::rowEnd() {
    if (m_iAllowNum > 0 || m_tAllowTimer->running() || allowHeld_ || m_tZanTimer->running() || m_bDonFlag) return;
    if (!m_vCreatePos.empty()) {
        if (!input_ || input_->Flag) {
            m_bEnemyMode = true;
            m_bTimeFlag = false;
            clock_.stop();
            if (cursor_) cursor_->visible = false;
            if (!m_bHatenaMove) {
                m_tHatenaTimer->stop();
                m_tHatenaTimer->start();
            }
        }
    } else if (clock_.m_iTime <= 0 && !m_bEndFlag) {
        m_bEndFlag = true;
    } else if (m_bAllowInit) {
        m_bAllowInit = false;
        m_tAllowTimer->setDelay(NextRowMs);
        m_tAllowTimer->start();
        if (hatena_) hatena_->SetHatenaVisible(levelArrows());
        MoveHatenaUi();
    }
}

// Sends out one queued enemy per ReleaseInterval frames and looks for the end only when all are
// released, so early finishers cannot close the phase. Each enemy's done flag is set when it has
// been flung off or has reached its goal untouched.
void mc_rengeki_object::EnemyMode() {
    int queued = static_cast<int>(m_vCreatePos.size());
    if (m_iCreateNum < queued) {
        if (hatena_) hatena_->visible = false;
        if (m_iFrameCount >= ReleaseInterval) {
            CreateEnemy(m_iCreateNum++);
            m_iFrameCount = 0;
        }
    } else if (std::all_of(m_vEnemyComp.begin(), m_vEnemyComp.end(), [](bool done) { return done; })) {
        if (clock_.m_iTime <= 0 && !m_bEndFlag) m_bEndFlag = true;
        m_bEnemyMode = false;
        m_bCutinFlag = false;
        m_tAllowTimer->setDelay(AfterEnemiesMs);
        m_tAllowTimer->start();
        if (m_bLevelUp) {
            m_bLevelUp = false;
            if (m_iLevel < m_iMaxLevel) {
                ++m_iLevel;
                if (m_iLevel >= HARD_MODE_NUM) m_bDifficulty = true;
            }
        }
        // Comes after the level step, so the slots match the length of the next row.
        if (hatena_) hatena_->SetHatenaVisible(levelArrows());
        MoveHatenaUi();
        return;
    }
    contactCheck();
}

void mc_rengeki_object::CreateEnemy(int k) {
    Enemy& e = enemies_[k];
    auto& clip = e.clip;
    int entry = m_vCreatePos[k];
    e.type = 0;
    // The queue holds only entry numbers, so the direction is found again here; contactCheck needs
    // it for the slash angle and the hero's move.
    for (int t = 0; t < static_cast<int>(RengekiFlick::Directions.size()); ++t)
        if (RengekiFlick::Directions[t].entry == entry) e.type = t;
    double hx = heroX(), hy = heroY();
    clip->visible = true;
    clip->rotation = 0;
    clip->gotoAndStop("wait");
    double w = clip->width(), h = clip->height();
    e.flight.clear();
    e.onWay = true;
    // Ends an enemy that got to its goal without contact: no kill and no score, but EnemyMode need
    // not wait for it any longer.
    auto arrived = [this, k] {
        enemies_[k].onWay = false;
        m_vEnemyComp[k] = true;
    };
    const double t = EnemyTime;
    if (entry == 2) {
        bool left = Runtime::current().random().next() >= 0.5;
        e.side = left ? -1 : +1;
        clip->scaleX = left ? 1 : -1;
        clip->x = left ? 100 : 520;
        clip->y = -h;
        Point control = left ? Point{220, 100} : Point{420, 100};
        e.flight.push_back(
            Tween::to(scope_, clip, motion({.x = hx + 100 * e.side, .y = hy}, t + 0.5, Ease::Linear, control)));
        e.flight.back().onComplete(arrived);
    } else {
        EntryPath p = entryPath(entry, hx);
        e.side = p.side;
        clip->scaleX = p.side < 0 ? 1 : -1;
        clip->x = p.side < 0 ? -w / 2 : 640 + w / 2;
        clip->y = p.startY;
        // x and y get a tween each because only y is eased. The wait lasts as long as both, so the
        // approach sets out from `stand`. For entry 3 with the hero at x 320, the enemy comes from
        // the right edge to (550, 30), then bends by (375, 190) to x 420 at the hero's height.
        e.flight.push_back(Tween::to(scope_, clip, motion({.x = p.stand.x}, t)));
        e.flight.push_back(Tween::to(scope_, clip, motion({.y = p.stand.y}, t, p.ease)));
        auto wait = Tween::wait(scope_, t);
        wait.onComplete([clip] { clip->gotoAndStop("attack"); });
        auto approach = Tween::to(scope_, clip,
                                  motion({.x = hx + 100 * p.side, .y = hy}, t + p.approachExtra, Ease::Linear,
                                         Point{p.controlX, p.controlY}));
        approach.onComplete(arrived);
        e.flight.push_back(Tween::serial(scope_, {wait, approach}));
    }
    for (auto& tw : e.flight) tw.play();
}

// The flight is stopped first so that it cannot pull against the knock. The done flag is set only
// when the knock ends, so EnemyMode lasts until the enemy has left the stage.
void mc_rengeki_object::TweenRemove(int k) {
    Enemy& e = enemies_[k];
    e.onWay = false;
    e.clip->gotoAndStop("damage");
    for (auto& t : e.flight) t.stop();
    double endX = e.side < 0 ? -200 : 900;
    auto clip = e.clip;
    e.knock = Tween::to(scope_, clip, motion({.x = endX, .y = clip->y}, 0.5, Ease::Linear, Point{endX / 2, clip->y - 200}));
    e.knock.onComplete([this, k, clip] {
        clip->visible = false;
        m_vEnemyComp[k] = true;
    });
    e.knock.play();
}

void mc_rengeki_object::contactCheck() {
    double hx = heroX(), hy = heroY();
    for (int k = 0; k < m_iCreateNum; ++k) {
        Enemy& e = enemies_[k];
        if (!e.onWay || std::hypot(e.clip->x - hx, e.clip->y - hy) >= ContactRadius) continue;
        ++m_iKillCount;
        RengekiZanUpdate();
        m_iScore += m_aLevelScore[m_iLevel];
        drawTrainingScore(m_iScore);
        Global::G_NOW_SOCRE = m_iScore;
        // Flings off the lowest-numbered enemy still on its way; that is k itself when enemies
        // arrive in the order they were released.
        for (int j = 0; j < m_iCreateNum; ++j)
            if (enemies_[j].onWay) {
                TweenRemove(j);
                break;
            }
        const RengekiDirection& d = RengekiFlick::Directions[e.type];
        if (auto& slash = slashes_[k]) {
            slash->x = e.clip->x;
            slash->y = e.clip->y;
            slash->rotation = d.slashRotation;
            slash->replay("slash_ptn2");
        }
        if (hero_) hero_->gotoAndPlay(d.heroLabel);
        if (auto* sound = soundOf(*this)) sound->RandomEnemySlashSE();
    }
}

void mc_rengeki_object::RengekiZanUpdate() {
    if (count_) {
        count_->visible = true;
        // The tens digit shows only when it is not 0: 7 kills give 0 and hide it, 42 give 4.
        if (auto ten = count_->child<MovieClip>("ten")) ten->visible = m_iKillCount / 10 % 10 > 0;
    }
    if (zan_) zan_->visible = true;
    popKillDigits();
}

void mc_rengeki_object::EndSequence() {
    m_bDonFlag = true;
    clock_.m_iTime = -1;
    clock_.stop();
    m_bTimeFlag = false;
    closeCommon(BandBonus(m_iKillCount, bandLimits(Table, FirstBandRow), m_aCompleteScore, false));
    for (auto* node : {static_cast<DisplayObject*>(cursor_.get()), static_cast<DisplayObject*>(hatena_.get()),
                       static_cast<DisplayObject*>(count_.get()), static_cast<DisplayObject*>(zan_.get())})
        if (node) node->visible = false;
    auto don = ClipRegistry::createAs<PooledEffect>("mc_effect_text");
    // m_bDonFlag is already set, so pauseStep starts the closing wait even if this clip could not
    // be made.
    if (!don) return;
    waitDon(don);
    don->replay();
}

// Reached from the closing timer, from the menu-back flag and through the callback given to
// takeHost. In training a menu-back request is used up here and changes the label to "remove";
// otherwise the label is "start".
void mc_rengeki_object::Remove() {
    const char* label = "start";
    if (training()) {
        if (trainingScore_) ScorePaddedSet(*trainingScore_, 0);
        if (Global::G_MENU_BACK_FLAG) {
            label = "remove";
            Global::G_MENU_BACK_FLAG = false;
        }
    }
    leaveHost(label);
}

void mc_rengeki_object::released() {
    for (auto& a : arrows_) {
        a.slide.stop();
        a.drop.stop();
    }
    hatenaSlide_.stop();
    // Dropped so that a later resume has no held tween to play again.
    pausedTweens_.clear();
}

}  // namespace tesk
