#pragma once
// Iai, the pair-joining combo game (kind 2). A board shows two objects of each colour in play; one
// stroke from an object to its partner joins the pair with a line. When every pair is joined the
// hero cuts: the round cut-in plays, a slash runs along every line, one enemy per line is flung off
// and counted, the level's board score is added and the next board, one level up, comes. Boards
// follow one another for the 15 s of the clock, which runs only while the player can draw.
#include <array>
#include <memory>
#include <vector>

#include "combo/ComboBase.h"
#include "combo/IaiBoardLayout.h"
#include "combo/RoundCutin.h"
#include "combo/RoundShow.h"
#include "platform/Shape.h"

namespace tesk {

class mc_iai_object : public ComboBase {
public:
    static constexpr int m_iMaxLevel = 5;
    static constexpr int Levels = m_iMaxLevel + 1;
    static constexpr int MaxColours = IaiBoardLayout::MaxColours;
    static constexpr double m_iLineSize = 15;
    static constexpr std::uint32_t DrawingColour = 0xEEEEEE;
    static constexpr double DrawingAlpha = 0.5;
    static constexpr double CutinY = 490;
    static constexpr double MaskX = -50, MaskY = -200;
    static constexpr double ClearDelayMs = 1500, SetupDelayMs = 1, FinalDelayMs = 2700;
    static constexpr const char* ColourWords[MaxColours] = {"red", "blue", "yellow", "green", "purple"};
    static constexpr std::uint32_t LineColours[MaxColours] = {0xFF4B4B, 0x0B88FF, 0xFFC335, 0x1ED10C, 0xE558FF};

    explicit mc_iai_object(int score);
    ~mc_iai_object() override;

    void init() override;

    // What a test or the autoplay bot may look at.
    struct Join {
        int colour, number;  // the start object's position number
    };
    int level() const { return m_iLevel; }
    int timeLeft() const { return clock_.m_iTime; }
    bool boardOpen() const { return boardOpen_; }
    bool clearing() const { return clearing_; }
    bool ended() const { return ended_; }
    int colours() const { return layout_ ? layout_->colours() : 0; }
    bool joined(int colour) const { return joined_[colour]; }
    const std::vector<Join>& joins() const { return joins_; }
    const std::shared_ptr<MovieClip>& object(int colour, int index) const { return objects_[colour][index]; }
    const std::shared_ptr<MovieClip>& highlight(int colour, int index) const { return highlights_[colour][index]; }
    const std::shared_ptr<MovieClip>& enemy(int k) const { return show_.enemy(k); }
    const std::shared_ptr<MovieClip>& effect(int colour) const { return effects_[colour]; }
    const IaiBoardLayout::Placement& placement(int colour) const { return layout_->placement(colour); }
    const Shape& joinedLines() const { return *lines_; }
    const Shape& drawingLine() const { return *drawing_; }
    bool clearDelayRunning() const { return clearDelay_->running(); }

private:
    void EnterFrame();
    void PauseCheck(bool paused);
    void ClockCheck();
    void ControllerOpe();
    void StrokeOpe();
    int FirstCheck(Point press);
    void ObjectHitToLine(Point press, Point finger);
    void TouchUpCheck();
    void attachHighlight(int colour, int index);
    void dropHighlight(int colour, int index);

    void ObjectInitialize();
    void ObjectSelect();
    void ObjectAnim();
    void CutinInit();
    void SlashMode();
    void SlashTurn();
    void SlashCheck();
    void SetEffectData(int colour, MovieClip& effect);
    void EnemyWait();
    void InitEnemy();
    void CreateEnemy(int k, int number);
    void closeSlashShow();
    void InitStart();
    void TimeUpCheck();
    void ReStartCheck();
    void BackTitleRemove();
    void released() override;

    bool contains(const MovieClip& object, Point stagePoint) const;
    Point local(Point stagePoint) const;

    // Level rows: colour count and board score.
    std::array<int, Levels> m_aColourNum{}, m_aBoardScore{};
    BandBonuses bandBonus_{};

    std::shared_ptr<Shape> lines_, drawing_;
    RoundCutin cutin_{scope_};
    RoundShow show_{scope_, *this};
    std::array<std::array<std::shared_ptr<MovieClip>, 2>, MaxColours> objects_, highlights_;

    std::unique_ptr<IaiBoardLayout> layout_;
    std::array<std::shared_ptr<MovieClip>, MaxColours> effects_;
    std::array<bool, MaxColours> joined_{};
    std::vector<Join> joins_;
    bool firstBoard_ = true;

    // The stroke.
    bool strokeActive_ = false, moved_ = false, seenLift_ = false, pressVoid_ = false;
    bool spent_ = false, joinedSinceDown_ = false;
    int startColour_ = -1, startIndex_ = -1;

    // The board's sequence.
    bool boardOpen_ = false, clearing_ = false, setupPending_ = false, ended_ = false;
    int animColour_ = 0;

    // The slash show.
    std::vector<int> slashTicks_;
    int slashTick_ = 0;
    std::size_t nextSlash_ = 0;
    std::vector<bool> slashStarted_, slashFinished_;
    bool showOver_ = false, flung_ = false, slashesHeld_ = false;

    std::shared_ptr<Timer> clearDelay_, setupDelay_, finalDelay_;
    Callback enterFrame_, appearance_, slashTurn_, slashCheck_;
};

}  // namespace tesk
