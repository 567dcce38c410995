/*
 * Runs a timed tapping game whose outcome rests on one flag, m_bMissed. The constructor lays out
 * the clips, reads the difficulty record, draws the turned pictures and gives each projectile its
 * start; from then on FrameStep clears, moves and redraws the frame, while Press and ClockTick
 * change the projectiles and the remaining time between its runs. A projectile leaves play by a
 * press or by reaching the hero, and the game ends once none is in play. Running out of time does
 * not end it: it sets m_bMissed, which shuts out presses and lets the rest rush in.
 */
#include "bosses/mc_confront_early.h"

#include <algorithm>
#include <cmath>

#include "bosses/ConfrontEffect.h"
#include "core/Global.h"
#include "core/sound/SoundControl.h"
#include "core/tables/OtherParam.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/ClipRegistry.h"
#include "platform/Timer.h"

namespace tesk {

namespace {

// Only its contract: the battle makes the game with its scene, never by name.
const bool registered = ClipRegistry::add(
    "mc_confront_early", [] { return std::shared_ptr<MovieClip>(); },
    {.minFrames = 1, .labels = {}, .children = {{"one", 1}, {"ten", 1}, {"nokori", 1}, {"navi", 1}}});

// The areas of the half-ring: their first and last slots.
constexpr int AreaFirst[5] = {0, 5, 9, 13, 17};
constexpr int AreaLast[5] = {4, 8, 12, 16, 21};
// How far each slot's projectile starts from the centre, beyond 600.
constexpr double StartOffset[mc_confront_early::Slots] = {-100, -50, -100, -50, -100, 0,    100, 100, 0,   100,  0,
                                                          100,  100, 100,  0,   0,    -100, -50, -100, -50, -100, -100};
constexpr int KillLimit[3] = {9, 14, 19};
constexpr double IosDrop = 80;

double radians(double degrees) { return degrees * M_PI / 180.0; }
double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
bool stage5() { return Global::G_STORY_EPISODES == 5; }

}  // namespace

mc_confront_early::mc_confront_early(Container& scene) : ConfrontBase("mc_confront_early", scene) {
    Layout();
    m_tClock = scope_.timer(100, 0, [this] { ClockTick(); });
    m_tClock->start();

    m_bFrame = std::make_shared<BitmapData>(int(Stage::Width), int(Stage::Height));
    m_mFrame = std::make_shared<Bitmap>(m_bFrame);
    // The frame bitmap goes directly below the countdown panel, so the projectiles pass under it;
    // effects added later with addChild land on top.
    auto panel = getChildByName("nokori");
    addChildAt(m_mFrame, panel ? static_cast<std::size_t>(getChildIndex(*panel)) : numChildren());

    // Stage 5 reads the stage-3 words too; the two differ only in their art.
    int index = std::max(0, Global::difficultyIndex(Global::G_DIFFICULTY_STRING));
    // Three words belong to each difficulty: the first is the damage, the second the number of
    // projectiles. Index 1, for example, reads words 3 and 4.
    const auto& record = OtherParam::STAGE3_CONFRONT_EARLY_ARR;
    // More than 20 would leave an area with no free slot to draw.
    m_iCount = std::clamp(record[index * 3 + 1], 0, MaxProjectiles);
    m_iDamage = record[index * 3];
    m_iKillLimit = KillLimit[index];
    m_aProjectiles.resize(static_cast<std::size_t>(m_iCount));

    step_ = Callback([this] { FrameStep(); });
    watch_ = Callback([this] { WatchEffects(); });
    press_ = Listener([this](Event& e) {
        if (auto* p = dynamic_cast<PointerEvent*>(&e)) Press(*p);
    });
    scope_.onFrame(step_);
    scope_.onFrame(watch_);
    scope_.listen(*this, events::Press, press_);

    PrepareArt();
    // Five draws use each area once, so 20 projectiles take four slots from every area, which is
    // all that the three middle ones have.
    for (auto& p : m_aProjectiles) CreateProjectile(p);
}

void mc_confront_early::Layout() {
    bool ios = Global::G_IOS_PUB_FLAG;
    m_pCentre = {319, 600 + (ios ? IosDrop : 0)};
    double naviY = ios ? IosDrop : 0;
    if (auto navi = getChildByName("navi")) navi->x = 0, navi->y = naviY;
    double panelY = naviY + 110;
    if (auto panel = child<Container>("nokori")) {
        panel->x = 320;
        panel->y = panelY;
        if (auto back = panel->getChildByName("back")) back->visible = false;
    }
    if (auto one = child<MovieClip>("one")) {
        one->x = 295.225;
        one->y = panelY - 30;
        // Frame n + 1 stands for digit n, as in DrawSeconds, so frame 6 starts the countdown at 5.
        one->gotoAndPlay(6);
    }
    if (auto ten = getChildByName("ten")) {
        ten->x = 270.45;
        ten->y = panelY - 30;
        ten->visible = false;
    }
}

void mc_confront_early::PrepareArt() {
    auto art = ClipRegistry::create(stage5() ? "mc_early_effect_01" : "mc_early_effect_03");
    Rect b = art ? art->localBounds().value_or(Rect{}) : Rect{};
    m_nArtWidth = b.width;
    m_nArtHeight = b.height;
    // Each slot's turn of the picture, about its origin, in a square that holds every turn. Only the
    // part that draws anything is kept: the rest would blend nothing onto the frame.
    double r = std::hypot(b.right(), b.bottom());
    int side = std::max(1, int(std::ceil(2 * r)));
    for (int s = 0; s < Slots; ++s) {
        BitmapData turn(side, side);
        if (art) turn.draw(*art, Matrix::compose(r, r, 1, 1, s * SlotDegrees));
        // Reversed bounds stand for an empty picture: if no pixel has alpha, right stays -1 and
        // the cut becomes 1 by 1, so m_aImages still has one entry per slot. Both ends are
        // inclusive, hence the + 1 below: columns 3 to 5 make a width of 3.
        int left = side, top = side, right = -1, bottom = -1;
        for (int row = 0; row < side; ++row)
            for (int col = 0; col < side; ++col)
                if (turn.getPixel32(col, row) >> 24) {
                    left = std::min(left, col), right = std::max(right, col);
                    top = std::min(top, row), bottom = std::max(bottom, row);
                }
        Rect used = right < 0 ? Rect{} : Rect{double(left), double(top), double(right - left + 1), double(bottom - top + 1)};
        auto cut = std::make_shared<BitmapData>(std::max(1, int(used.width)), std::max(1, int(used.height)));
        cut->copyPixels(turn, used, {0, 0});
        m_aImages.push_back({cut, {used.x, used.y}});
    }
}

int mc_confront_early::DrawArea() {
    if (std::all_of(m_aAreaUsed.begin(), m_aAreaUsed.end(), [](bool used) { return used; })) m_aAreaUsed.fill(false);
    std::vector<int> free;
    for (int a = 0; a < 5; ++a)
        if (!m_aAreaUsed[a]) free.push_back(a);
    // The first and last listed have half the weight of the others; the area drawn last time never
    // comes twice in a row (it is marked used, so it is listed only right after all were freed).
    int area;
    // With three free areas the index is int(random() * 2 + 0.5): 0 below 0.25, 1 below 0.75, else
    // 2. A single free area gives index 0 and passes the loop at once, because the last one drawn
    // is still marked used.
    do area = free[std::size_t(random() * double(free.size() - 1) + 0.5)];
    while (area == m_iLastArea);
    m_iLastArea = area;
    m_aAreaUsed[area] = true;
    return area;
}

void mc_confront_early::CreateProjectile(Projectile& p) {
    int area = DrawArea();
    int first = AreaFirst[area], slots = AreaLast[area] - first + 1;
    int slot;
    do slot = first + int(random() * (slots - 1) + 0.5);
    while (m_aSlotTaken[slot]);
    m_aSlotTaken[slot] = true;
    // Angles run clockwise on the screen, y pointing down: slot 0 lies at 180 degrees, left of the
    // centre, and slot 11 at about 270, straight above it. Slot 0 starts 500 px out, so without
    // the iOS shift its anchor is (319 - 500 - 60, 600) = (-241, 600).
    double theta = 180 + slot * SlotDegrees, dist = 600 + StartOffset[slot];
    p.inPlay = true;
    p.slowed = false;
    p.slot = slot;
    p.direction = theta;
    p.anchor = {m_pCentre.x + std::cos(radians(theta)) * dist - DrawOffset, m_pCentre.y + std::sin(radians(theta)) * dist};
}

Point mc_confront_early::strikePoint(const Projectile& p) const {
    double reach = DrawOffset + 0.15 * m_nArtWidth;
    return {p.anchor.x + reach, p.anchor.y + reach};
}

void mc_confront_early::FrameStep() {
    if (Global::G_PAUSE_FLAG) {
        m_tClock->stop();
        return;
    }
    // A pause and the time-out both stop the clock; m_iTime > 0 tells them apart, so only a paused
    // clock starts again.
    if (m_iTime > 0 && !m_tClock->running()) m_tClock->start();
    ClearFrame();
    for (auto& p : m_aProjectiles)
        if (p.inPlay) MoveAndDraw(p);
    bool anyLeft = std::any_of(m_aProjectiles.begin(), m_aProjectiles.end(), [](const Projectile& p) { return p.inPlay; });
    // This comes before the time check: if the last projectile was tapped just as the time ran
    // out, m_bMissed is still false and the game is won. End empties the projectile list, so the
    // step must return after it.
    if (!anyLeft) {
        End(!m_bMissed);
        return;
    }
    if (m_iTime <= 0) {
        m_bMissed = true;
        m_tClock->stop();
    }
}

void mc_confront_early::ClearFrame() {
    // The frame starts clear: only what the last frame drew can hold a pixel.
    Rect frame{0, 0, double(m_bFrame->width()), double(m_bFrame->height())};
    // MoveAndDraw rounds the positions it lists, so the casts below lose nothing, and the pointer
    // is null only when the loop has nothing to do.
    std::uint32_t* px = m_aDrawn.empty() ? nullptr : m_bFrame->pixels();
    for (const Rect& drawn : m_aDrawn) {
        Rect r = drawn.intersected(frame);
        if (r.width <= 0 || r.height <= 0) continue;
        for (int row = int(r.y); row < int(r.bottom()); ++row)
            std::fill_n(px + std::size_t(row) * std::size_t(m_bFrame->width()) + std::size_t(r.x), std::size_t(r.width), 0u);
    }
    m_aDrawn.clear();
}

void mc_confront_early::MoveAndDraw(Projectile& p) {
    // One slowed projectile slows them all, and a tap does not clear its mark, so the crawl lasts
    // until a miss. A start 500 px out comes to 420, 340, 260 and then 180, inside SlowRadius;
    // those later in the list already move by only 0.1 in that same frame.
    bool anySlowed = std::any_of(m_aProjectiles.begin(), m_aProjectiles.end(), [](const Projectile& q) { return q.slowed; });
    double speed = m_bMissed ? RushSpeed : anySlowed ? SlowSpeed : FlightSpeed;
    p.anchor.x -= std::cos(radians(p.direction)) * speed;
    p.anchor.y -= std::sin(radians(p.direction)) * speed;
    if (p.anchor.x >= -120 && p.anchor.x <= 740 && p.anchor.y >= -120 && p.anchor.y <= 1040) {
        const SlotImage& image = m_aImages[std::size_t(p.slot)];
        Point at{std::round(p.anchor.x - m_nArtWidth / 2) + image.offset.x,
                 std::round(p.anchor.y - m_nArtHeight / 2) + image.offset.y};
        Rect whole{0, 0, double(image.pixels->width()), double(image.pixels->height())};
        m_bFrame->copyPixels(*image.pixels, whole, at, true);
        m_aDrawn.push_back({at.x, at.y, whole.width, whole.height});
    }
    double d = distance({p.anchor.x + DrawOffset, p.anchor.y}, m_pCentre);
    if (!p.slowed && d <= SlowRadius) p.slowed = true;
    // The path runs through the centre and the hit circle is 200 px across, so a rush step of 100
    // cannot jump over it.
    if (d <= HitRadius) Arrive(p);
}

void mc_confront_early::Arrive(Projectile& p) {
    // Arrivals count as kills too, so at the end m_iKillCount equals the number of projectiles,
    // tapped or not, and GetDamage works with that.
    ++m_iKillCount;
    // A cut mark at the 1st, 4th, 7th ... arrival.
    if (m_iArrivals % 3 == 0) CutMark({p.anchor.x + 60, p.anchor.y + 60});
    p.inPlay = false;
    if (auto hero = parent() ? parent()->getChildByName("tesk") : nullptr)
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(hero)) clip->gotoAndPlay("damage");
    m_bMissed = true;
    ++m_iArrivals;
}

void mc_confront_early::Press(const PointerEvent& e) {
    if (m_bMissed || m_bEnd || Global::G_PAUSE_FLAG) return;
    Point at = globalToLocal({e.stageX, e.stageY});
    // The first projectile in list order within reach is taken, not the nearest, and the return
    // limits a press to one.
    for (auto& p : m_aProjectiles) {
        if (!p.inPlay || distance(at, strikePoint(p)) > Reach) continue;
        CutMark({p.anchor.x + 60, p.anchor.y + 60});
        AddEffect(stage5() ? "mc_early_hibana" : "mc_early_hibana_02", {p.anchor.x + 82, p.anchor.y + 82},
                  p.slot * SlotDegrees);
        if (auto* s = sound()) s->RandomEnemySlashSE();
        p.inPlay = false;
        ++m_iKillCount;
        return;
    }
}

void mc_confront_early::ClockTick() {
    --m_iTime;
    if (m_iTime % 10 == 0) DrawSeconds();
}

void mc_confront_early::DrawSeconds() {
    int s = int(std::ceil(m_iTime / 10.0));
    // Tenths below 0, such as -10, give s = -1, which has no digit frame.
    if (s % 10 < 0) return;
    if (auto one = child<MovieClip>("one")) one->gotoAndPlay(s % 10 + 1);
    if (auto ten = child<MovieClip>("ten")) {
        ten->gotoAndPlay(s / 10 + 1);
        ten->visible = s / 10 > 0;
    }
}

void mc_confront_early::CutMark(Point at) { AddEffect("mc_combo_slash", at, int(random() * 180 + 0.5)); }

void mc_confront_early::AddEffect(const char* className, Point at, double turn) {
    auto effect = ClipRegistry::create(className);
    if (!effect) return;
    effect->x = at.x;
    effect->y = at.y;
    effect->rotation = turn;
    addChild(effect);
    m_aEffects.push_back(effect);
}

// End itself takes off step_ but not watch_, so the last marks can still play out.
void mc_confront_early::WatchEffects() {
    // The cut marks and sparks hold through a pause, and each goes once it shows its last frame.
    if (Global::G_PAUSE_FLAG) {
        held_.freeze(m_aEffects);
        return;
    }
    held_.thaw();
    std::erase_if(m_aEffects, [this](const std::shared_ptr<MovieClip>& effect) {
        if (effect->currentFrame() < effect->totalFrames()) return false;
        if (effect->parent() == this) removeChild(*effect);
        return true;
    });
}

// The damage falls in a straight line with m_iKillCount and is rounded: a base of 30 with 6 kills
// against a limit of 9 gives 10.5, cut to 10. Kills at or past the limit give 0.
int mc_confront_early::GetDamage() const {
    double damage = m_iDamage * (1 - double(m_iKillCount) / m_iKillLimit) + 0.5;
    int value = int(damage);
    return value > 0 ? value : 0;
}

// The step and the press listener go before leave empties what they read; m_iKillCount is kept, so
// GetDamage still answers after the end.
void mc_confront_early::End(bool won) {
    m_bEnd = true;
    if (auto navi = getChildByName("navi")) navi->visible = false;
    scope_.offFrame(step_);
    scope_.unlisten(*this, events::Press, press_);
    m_tClock->stop();
    leave();
    finish(won, "early");
}

void mc_confront_early::leave() {
    m_aProjectiles.clear();
    for (auto& image : m_aImages) image.pixels->dispose();
    m_aImages.clear();
    if (m_mFrame && m_mFrame->parent() == this) removeChild(*m_mFrame);
}

}  // namespace tesk
