#pragma once
// The early-strike confrontation of stages 3 and 5. The beaten boss's projectiles burst in from an
// upper half-ring around the hero and crawl toward him; each tap destroys one projectile within
// reach. Destroying them all within five seconds wins; at the time-out the rest rush in and strike
// the hero, and the game is lost, with an extra damage the smaller the more projectiles there were.
//
// The projectiles are no display clips: their 22 turned pictures are drawn once, and every frame
// they are copied onto one full-screen bitmap.
#include <array>
#include <memory>
#include <vector>

#include "bosses/ConfrontBase.h"
#include "bosses/FrozenClips.h"

namespace tesk {

class Bitmap;
class BitmapData;
class Timer;

class mc_confront_early : public ConfrontBase {
public:
    static constexpr int Slots = 22;
    static constexpr double SlotDegrees = 8.181;
    static constexpr int MaxProjectiles = 20;
    static constexpr double DrawOffset = 60;
    static constexpr double FlightSpeed = 80, SlowSpeed = 0.1, RushSpeed = 100;
    static constexpr double SlowRadius = 250, HitRadius = 100, Reach = 130;
    static constexpr int TimeLimitTenths = 50;

    explicit mc_confront_early(Container& scene);

    // The extra damage of a lost game, in life-rate units.
    int GetDamage() const;

    // A read-only view of the projectiles, for tests and the bot: where a press strikes each one.
    struct Projectile {
        bool inPlay = false, slowed = false;
        int slot = 0;
        double direction = 0;  // degrees, from the centre out through the start point
        Point anchor;          // drawn from here; the true position is 60 px to the right
    };
    const std::vector<Projectile>& projectiles() const { return m_aProjectiles; }
    Point strikePoint(const Projectile& p) const;
    Point centre() const { return m_pCentre; }
    int count() const { return m_iCount; }
    int killLimit() const { return m_iKillLimit; }
    int kills() const { return m_iKillCount; }
    int tenthsLeft() const { return m_iTime; }
    bool missed() const { return m_bMissed; }
    bool ended() const { return m_bEnd; }
    const std::shared_ptr<BitmapData>& frameBitmap() const { return m_bFrame; }

private:
    void Layout();
    void PrepareArt();
    void ClearFrame();
    void CreateProjectile(Projectile& p);
    int DrawArea();
    void FrameStep();
    void MoveAndDraw(Projectile& p);
    void Arrive(Projectile& p);
    void Press(const PointerEvent& e);
    void ClockTick();
    void DrawSeconds();
    void CutMark(Point at);
    void AddEffect(const char* className, Point at, double turn);
    void WatchEffects();
    void End(bool won);
    void leave() override;

    Point m_pCentre;
    int m_iCount = 0, m_iDamage = 0, m_iKillLimit = 9;
    std::vector<Projectile> m_aProjectiles;
    std::array<bool, Slots> m_aSlotTaken{};
    std::array<bool, 5> m_aAreaUsed{};
    int m_iLastArea = 0;
    int m_iTime = TimeLimitTenths;
    int m_iKillCount = 0, m_iArrivals = 0;
    bool m_bMissed = false, m_bEnd = false;

    double m_nArtWidth = 0, m_nArtHeight = 0;
    // Each slot's turned picture, cut to what it draws, and where that cut lies in the full turn.
    struct SlotImage {
        std::shared_ptr<BitmapData> pixels;
        Point offset;
    };
    std::vector<SlotImage> m_aImages;
    // What the last frame drew; only that is cleared for the next.
    std::vector<Rect> m_aDrawn;
    std::shared_ptr<BitmapData> m_bFrame;
    std::shared_ptr<Bitmap> m_mFrame;
    std::shared_ptr<Timer> m_tClock;
    std::vector<std::shared_ptr<MovieClip>> m_aEffects;
    FrozenClips held_;
    Callback step_, watch_;
    Listener press_;
};

}  // namespace tesk
