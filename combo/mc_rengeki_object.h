#pragma once
// Rengeki, the arrow-flick combo game (kind 1). A row of arrows slides from the right past the
// cursor above the hero; the player flicks in the direction of the next arrow while it is within
// 90 px of the cursor. Each right flick queues an enemy; after the row the queued enemies come at
// the hero one by one, each from the side its arrow pointed to, and are cut down for the level's
// score per kill. A row with every arrow right raises the level (0 to 7; seven directions from
// level 4 on, else up, right and left). The 15 s clock runs while rows play; once it has run out
// the row in hand and its enemies finish, then the shared end sequence closes the game.
#include <array>
#include <memory>
#include <vector>

#include "combo/ComboBase.h"
#include "platform/tween/Tween.h"

namespace tesk {

class PooledEffect;
class mc_rengeki_hatena;
class mc_rengeki_pusheffect;
class rengeki_cursor;
class RoundCutin;

class mc_rengeki_object : public ComboBase {
public:
    static constexpr int PoolSize = 10;
    static constexpr int m_iMaxLevel = 7;
    static constexpr int HARD_MODE_NUM = 4;
    static constexpr double m_nLength = 90;  // reach around the cursor
    static constexpr double TOUCH_LEN = 10;  // the shortest flick
    static constexpr double ContactRadius = 210;
    static constexpr int ReleaseInterval = 10;  // frames
    static constexpr double EnemyTime = 0.55;   // T, seconds
    static constexpr double LEVEL_SPEED[] = {3, 3.2, 3.4, 3.6, 3.8, 4, 4.2, 4.4, 4.6, 4.8};
    static constexpr double AllowParkX = 800;
    static constexpr double ShowArrowX = 680;
    static constexpr double NextRowMs = 500, AfterEnemiesMs = 200, HatenaHideMs = 700, ClosingMs = 3000;

    explicit mc_rengeki_object(int score);
    ~mc_rengeki_object() override;

    void init() override;

    // What a test or the autoplay bot may look at.
    int level() const { return m_iLevel; }
    bool hardMode() const { return m_bDifficulty; }
    int timeLeft() const { return clock_.m_iTime; }
    bool enemyPhase() const { return m_bEnemyMode; }
    bool timeUp() const { return m_bEndFlag; }
    bool ending() const { return m_bDonFlag; }
    int nextArrow() const { return m_iNextNum; }
    int arrowsLeft() const { return m_iAllowNum; }
    int rowLength() const;
    const std::shared_ptr<MovieClip>& arrow(int k) const { return arrows_[k].clip; }
    int arrowType(int k) const { return arrows_[k].type; }
    const std::shared_ptr<MovieClip>& enemy(int k) const { return enemies_[k].clip; }
    const std::vector<int>& queuedEntries() const { return m_vCreatePos; }
    const std::shared_ptr<rengeki_cursor>& cursor() const { return cursor_; }
    const std::shared_ptr<mc_rengeki_hatena>& strip() const { return hatena_; }

private:
    struct Arrow {
        std::shared_ptr<MovieClip> clip;
        Tween slide, drop;
        int type = 0;
    };
    struct Enemy {
        std::shared_ptr<MovieClip> clip;
        std::vector<Tween> flight;
        Tween knock;
        int side = -1;
        int type = 0;
        bool onWay = false;
    };

    void buildPools();
    void EnterFrame();
    void pauseStep(bool paused);
    void AllowInit();
    void drawDirection(Arrow& a);
    void showArrows();
    void ControllerOpe();
    void judgeFlick();
    void Success();
    void Failure();
    void MissHandling();
    void endCheck();
    void rowEnd();
    void EnemyMode();
    void CreateEnemy(int k);
    void TweenRemove(int k);
    void contactCheck();
    void RengekiZanUpdate();
    void EndSequence();
    void MoveHatenaUi();
    void Remove();
    void released() override;

    double heroX() const;
    double heroY() const;
    int levelArrows() const;
    bool nextInReach() const;
    Arrow& next() { return arrows_[m_iNextNum]; }

    // Level rows, copied when the game is made.
    std::array<int, 8> m_aLevelAllowNum{}, m_aLevelSpeed{}, m_aLevelAllowLength{}, m_aLevelScore{};
    BandBonuses m_aCompleteScore{};

    bool m_bDifficulty = false;
    int m_iNextNum = 0, m_iAllowNum = 0;
    bool m_bMissFlag = false, m_bMissDelFlag = false, m_bCutinFlag = false;
    bool m_bLevelUp = false;  // a perfect row's level-up, taken when its enemies are done
    std::vector<int> m_vCreatePos;
    std::vector<bool> m_vEnemyComp;
    int m_iCreateNum = 0, m_iFrameCount = 0;
    bool m_bEnemyMode = false, m_bTimeFlag = false, m_bAllowInit = false, m_bHatenaMove = false;
    bool m_bEndFlag = false, m_bDonFlag = false;
    bool m_bTouchFlag = false, m_bMoveFlag = false, m_bDelFlug = false, m_bFstTouch = false;
    bool m_bFirstRow = true;

    // Pause: what the first paused tick stopped, to go on with after it.
    bool paused_ = false, allowHeld_ = false, closingStarted_ = false;
    std::vector<Tween> pausedTweens_;

    std::array<Arrow, PoolSize> arrows_;
    std::array<Enemy, PoolSize> enemies_;
    std::array<std::shared_ptr<PooledEffect>, PoolSize> slashes_;
    std::shared_ptr<rengeki_cursor> cursor_;
    std::shared_ptr<mc_rengeki_pusheffect> input_;
    std::shared_ptr<mc_rengeki_hatena> hatena_;
    Tween hatenaSlide_;
    std::unique_ptr<RoundCutin> cutin_;

    std::shared_ptr<Timer> m_tAllowTimer, m_tHatenaTimer, m_tZanTimer;
    Callback enterFrame_;
};

}  // namespace tesk
