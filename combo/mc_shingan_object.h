#pragma once
// Shingan, the timing combo game (kind 3). A point runs round a ring centred on the hero, with up to
// six targets at fixed slots on it; a tap while the point is within reach of a target cuts it. A
// round whose targets are all cut is won: the round cut-in, a show of slashes, one enemy per target
// flung off and counted, and the next round one level up. A tap with no target in reach loses the
// round, which is built again at the same level. The 15 s clock runs while the point can be hit.
#include <array>
#include <memory>
#include <vector>

#include "combo/ComboBase.h"
#include "combo/RoundCutin.h"
#include "combo/RoundShow.h"

namespace tesk {

class mc_shingan_object : public ComboBase {
public:
    static constexpr int MAX_LEVEL = 7;
    static constexpr int Levels = MAX_LEVEL + 1;
    static constexpr double HIT_LENGTH = 80;
    static constexpr int Slots = 6, TargetClips = 8;
    static constexpr int m_aEffectDelay[Slots] = {2, 4, 6, 8, 10, 12};
    static constexpr double SlotAngles[Slots] = {310, 230, 350, 190, 30, 150};
    static constexpr double CentreY = 490, RingInset = 11.5;
    static constexpr double SlashX = 320, SlashY = 420;
    static constexpr int StartAngle = 90;
    // Presses in the game's first unpaused frames are not judged.
    static constexpr int DeafFrames = 6;
    static constexpr double RoundDelayMs = 1000, MissDelayMs = 250, FinalDelayMs = 2000;

    explicit mc_shingan_object(int score);
    ~mc_shingan_object() override;

    void init() override;

    // What a test or the autoplay bot may look at.
    int level() const { return m_iLevel; }
    int timeLeft() const { return clock_.m_iTime; }
    bool clockRunning() const { return clock_.running(); }
    bool pointRunning() const { return running_; }
    // Where the point stands on the next frame, in degrees.
    int angle() const { return m_iAngle; }
    bool ended() const { return ended_; }
    int liveTargets() const { return liveTargets_; }
    int roundTargets() const { return roundTargets_; }
    double radius() const { return radius_; }
    Point centre() const { return centre_; }
    Point slotPoint(int slot) const { return slotPoints_[slot]; }
    int targetSlot(int target) const { return targetSlot_[target]; }
    bool targetInUse(int target) const { return targetInUse_[target]; }
    const std::shared_ptr<MovieClip>& target(int k) const { return targets_[k]; }
    const std::shared_ptr<MovieClip>& point() const { return point_; }
    const std::shared_ptr<MovieClip>& enemy(int k) const { return show_.enemy(k); }
    const std::vector<int>& hitList() const { return hitList_; }

private:
    void EnterFrame();
    void pausedFrame();
    void resumeTimers();
    void MovePoint();
    void HitCheck();
    void ControllerOpe();
    void Judge();
    void TimeUp();
    void RoundWon();

    void CreateCursor();
    void closeSlashShow();
    int drawSlot();
    void WaitAnimEnd();
    void CutinEnd();
    void SlashMode();
    void SlashTurn();
    void SlashCheck();
    void EnemyWait();
    void InitEnemy();
    void roundDelayFired();
    void ReStartCheck();
    void BackTitleRemove();
    void released() override;

    bool inReach(int target) const;
    Point anglePoint(int angle) const;

    // Level rows: the point's advance per frame in degrees, the round's targets, its score.
    std::array<int, Levels> m_aSpeed{}, m_aTargetNum{}, m_aRoundScore{};
    BandBonuses bandBonus_{};

    std::shared_ptr<MovieClip> ring_, point_;
    RoundCutin cutin_{scope_};
    RoundShow show_{scope_, *this};
    std::array<std::shared_ptr<MovieClip>, Slots> slashClips_;
    std::array<std::shared_ptr<MovieClip>, TargetClips> targets_;

    Point centre_;
    double radius_ = 0;
    std::array<Point, Slots> slotPoints_{};

    // The round.
    int roundTargets_ = 0, liveTargets_ = 0;
    std::array<bool, Slots> slotInUse_{};
    std::array<int, TargetClips> targetSlot_{};
    std::array<bool, TargetClips> targetInUse_{};
    std::vector<int> hitList_;
    int appearing_ = 0;
    bool appearingHeld_ = false;
    int m_iAngle = StartAngle;
    bool running_ = false, missed_ = true, ended_ = false, fingerDown_ = false, judged_ = false;
    int unpausedFrames_ = 0;

    // The slash show.
    std::array<int, Slots> counters_{};
    std::size_t nextSlash_ = 0;
    std::array<bool, Slots> slashPlaying_{};
    bool showRan_ = false, showPlaying_ = false, showOver_ = false, slashesHeld_ = false;
    bool enemiesReleased_ = false, roundDelayArmed_ = false;

    // Timers the pause stopped, to be started again on resume.
    bool pauseHandled_ = false, clockWasRunning_ = false, roundDelayWasRunning_ = false;

    std::shared_ptr<Timer> roundDelay_, missDelay_, finalDelay_;
    Callback enterFrame_, appearance_, slashTurn_, slashCheck_;
};

}  // namespace tesk
