#pragma once
// The base of the five stage bosses and the move cycle they share. The battle makes a boss from the
// stage's boss data, adds it to the scene just above the hero and drives it once a frame through the
// public members below; the boss plays its pattern of passes and telegraphed attacks until the battle
// sets m_bWinFlag, finishes its move and raises m_bConfrontFlag.
//
// A boss class gives its repertoire (StartMotion), its knock-back (DamageBackMotion) and the values
// of the shared steps (BossValues); it builds its moves from the protected steps here.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "platform/tween/Tween.h"

namespace tesk {

class SoundControl;

// Slot 0: the parameter rows for "Easy", "Normal" and "Hard"; slot 1: the pattern rows of the
// current difficulty; each row its numbers joined by ",".
using BossData = std::array<std::vector<std::string>, 2>;

class BossBase : public MovieClip {
public:
    enum class Depth { Behind, InFront, Unchanged };
    // What a boss class tells the engine: the values of the shared steps that differ from boss to boss.
    struct BossValues {
        int stage = 1;
        std::string startLabel = "stand";
        double startX = -500, startY = 700;
        double backMoveSeconds = 0.5;
        bool backMoveOnSecondTween = false;
        Depth startDepth = Depth::Behind;
        bool entryOnMoveTween = false;
        double passDistance = 500;  // off-screen distance D
        double passSeconds = 0.5;
        int confrontWord = 5;
        bool clearTweenAtMoveEnd = false;
        // An attack's end labels are checked when its animation sends its end event, not every frame.
        bool attackEndOnEvent = false;
        // Labels on which a flash never lets the timeline play on.
        std::set<std::string> stillLabels{"move", "stand"};
        // The labels on which a damage animation has ended.
        std::set<std::string> damageEndLabels{};
        std::set<std::string> landingLabels, endLabels;
    };

    ~BossBase() override;

    // What the battle reads and writes.
    int BossLife = 0;
    int iDamageScore = 0;
    int m_iDurability = 0;               // slashes still needed before a slash is a full hit
    bool m_bHitFlag = false;             // the boss (or its projectiles) can be slashed now
    bool m_bEffectAttack = false;        // a projectile attack is out
    bool m_bConfrontFlag = false;        // the defeated boss has finished its move
    bool m_bNoDamageOn = false;          // full hits cost no life during this attack
    std::shared_ptr<MovieClip> m_dInMc;  // the body, found whenever the boss is hit
    int m_iEffectNum = 0;                // projectiles still live
    int m_iEffectInitNum = 0;            // projectiles launched in the current volley
    bool m_bMovePlay = false;            // the attack animation runs (the telegraph is over)
    bool m_bLastPattern = false;         // the last phase has been reached
    bool m_bDamage = false;              // the current attack is landing now
    bool m_bMoveFlag = false;            // ready: the next pattern row may start
    bool m_bCutinFlag = false;           // the entry is over: the battle shows the talk cut-in
    bool m_bWinFlag = false;             // set by the battle when the boss life reaches 0
    bool m_bStartComp = false;           // the entry has happened once
    int nowPower = 0;                    // damage of the current attack; after defeat the confrontation power

    // Entry and start.
    void InitMove();
    void BackMove();
    void StartMoton();
    // The pattern step, every unpaused frame.
    void BossMoveOpe();
    // Hits: a full hit, a hit the guard absorbs, and the attack having hurt the hero.
    virtual void BossDamageMotion();
    void BossDamageMotion_Dura();
    void GiveDamageStop();
    void BossDurabilitySub();
    bool HitFrameChk() const;
    int GetDamage() const { return nowPower; }
    int GetScoreSum() const { return iDamageScore; }
    int GetBossLife() const { return BossLife; }
    void NowSetBossLife(int life) { BossLife = life; }
    // Pause: freezes exactly what runs (timeline, both tweens, the arrow) and plays it again.
    virtual void StopMotion();
    virtual void ResumeMotion();
    // The boss has left the scene: everything it started stops and its arrow leaves the root.
    void ObjDelete();

    void DepthChange(bool inFront, const DisplayObject& hero);
    void MotionMcGet();

    // The warning arrow, shown on top of the root scene during a telegraph.
    void NaviInitPlayAdd(double x1, double y1, double x2, double y2);
    void NaviDelete();
    void NaviStop();
    void NaviPlay();

    // Projectile hooks; the bosses without projectiles keep these.
    virtual bool EffectDitection(const DisplayObject& heroTarget);
    virtual bool EffectDeleteDitection(const DisplayObject& blade);
    virtual bool EffectSkillDeleteDitection(int index);
    // The projectile clips go on the scene just above the hero, each put there nearest it, and off it.
    virtual void EffectAdd(Container& scene, const DisplayObject& hero);
    void EffectRemoveChild(Container& scene);
    int EffectNowNumGet() const { return m_iEffectInitNum; }

    // What tests and the bot read.
    const std::shared_ptr<MovieClip>& navi() const { return m_mBossNavi; }
    const std::vector<std::shared_ptr<MovieClip>>& projectiles() const { return projectiles_; }
    int motionRow() const { return m_iMotion; }
    int phase() const { return phase_; }
    double sideX() const { return m_nTarPosX; }
    int damageFrame() const { return m_iDamageFrame; }
    bool paused() const { return frozen_.has_value(); }
    bool attacking() const { return m_bSpecialFlag; }
    int patternLength() const { return static_cast<int>(m_aMotionId.size()); }

protected:
    BossBase(const std::string& className, std::shared_ptr<MovieClip> hero, const BossData& data, BossValues values);

    // The repertoire: starts the move of a motion id, false for an id the boss does not know.
    virtual bool StartMotion(int motionId) = 0;
    virtual void DamageBackMotion() = 0;
    // Per-frame checks of a boss's own that its moves stop before a new one starts.
    virtual void stopOwnChecks() {}
    // Flags of a boss's own that every move end clears, the defeated boss's last one too.
    virtual void onMoveEnd() {}
    // A move end has made the boss ready; the next row has not been chosen yet.
    virtual void beforeNextRow() {}
    // Extra work of a pause and its resume (projectiles).
    virtual void stopOwnMotion() {}
    virtual void resumeOwnMotion() {}
    // Where a pass ends.
    virtual double passEndX(bool inFront, bool fromRight) const;

    // Frame scripts: the same script on each of `frames`.
    void addFrameScripts(std::initializer_list<int> frames, const std::function<void()>& script);
    // The last frames of animations: the timeline stops there and the boss sends itself `eventType`.
    void addEndScripts(std::initializer_list<int> frames, const char* eventType);
    // Frame-script steps: the attack box's look off (its box still counts), the landing sound.
    void hideHitArea();
    void landingSound();

    // Passes: behind the hero on "move", in front of it on "stand".
    void SpeedMove(double y, int depthMoves = 1);
    void SpeedMove_depth(double y);
    void runPass(const std::string& label, double y);

    // A telegraphed attack's set-up: an attack under way, hidden and not ready at its attack point,
    // facing by its side.
    void placeForAttack(double x, double y, double scaleRight, double scaleLeft);
    // The checks and flashes left from earlier moves.
    void stopEarlierChecks();
    // The wait with the arrow, then `attackStart` when it ends.
    void telegraph(double x1, double y1, double x2, double y2, std::function<void()> attackStart);
    // The arrow's ends on the boss's side.
    double arrowX1() const;
    double arrowX2() const;
    // The animation of an attack starts: arrow off, move tween inert, visible, the label played; false
    // when the boss has no such label, and the move has ended.
    bool playAttack(const std::string& label);
    void startHitChecks();
    // The attack's end labels, checked when its animation sends its end event.
    void listenAttackEnd();

    // The shared checks of an attack: slashable window and landing; end label or knock-back.
    virtual void HitChk();
    virtual void FinishChk();
    void landAttack();
    // A hit begins: the boss stops, its body shows its hurt frame and `flash` starts.
    void beginHit(const Callback& flash);
    // The red flash of a hit on the body's child "mc": 15 ticks, then `flash`'s end.
    void startFlash(const Callback& flash);
    void stopFlashes();
    bool flashTick();
    virtual void NormalDamage();
    void DuraDamage();
    // The flash of a hit charge attack, which then goes on from m_iMotionFrame.
    void WindowUpDamage();
    void bodyFrame(int frame) const;
    // Knock-backs: a damage animation, whose end event ends the move on one of the damage end labels;
    // or the "escape" pose, whose figure flies `to` (in the boss's own space), then the move ends.
    void playKnockBack(const std::string& label);
    void escapeFlight(const TweenValues& to, double seconds);
    void onMoveComp();
    // The phase threshold of a pattern row; none past either end.
    std::optional<int> thresholdAt(int row) const;

    // A y of the ordinary layout, or its value on the iOS layout.
    static double layoutY(double y, double iosY);
    bool sideRight() const;
    void switchSide() { m_nTarPosX = -m_nTarPosX; }
    double stageWidth() const;
    int power(int word) const;
    int rowDelay() const;
    SoundControl* sound() const;
    Container* displayRoot() const;
    void traceValue(const std::string& subject, const std::string& value) const;

    // Timeline and tweens through the pause: while frozen they only note what must run on resume.
    void playTimeline();
    void stopTimeline();
    // False (reported) when the boss has no such label.
    bool playFrom(const std::string& label);
    void playFrom(int frame);
    void setMoveTween(Tween tween) { setTween(m_tTween, &Frozen::moveTween, std::move(tween)); }
    void clearMoveTween();
    void stopMoveTween();
    void setSecondTween(Tween tween) { setTween(m_tTween2, &Frozen::secondTween, std::move(tween)); }

    BossValues values_;
    Scope scope_;
    // The clips a boss throws, on the scene while it is there: they freeze with it and leave with it.
    std::vector<std::shared_ptr<MovieClip>> projectiles_;
    std::shared_ptr<MovieClip> m_mTesk;
    std::shared_ptr<MovieClip> m_mBossNavi;
    double m_nDefaultScaleX = 1;
    double m_nTarPosX = 0;
    bool m_bWinowUp = false;
    bool m_bSpecialFlag = false;
    int m_iFrameCount = 0;
    int m_iMotionFrame = 0;
    int m_iDamageFrame = 0;
    bool m_iNoDamage = false;
    ColorTransform default_color_transform;
    ColorTransform red_color_transform;
    int m_iMotion = 0;
    int m_iResetNum = 0;
    int m_iChangeLife = 0;
    std::vector<int> m_aMotionId, m_aDelay, m_aLife;
    std::vector<int> m_mMotionPower;
    Tween m_tTween, m_tTween2;

    Callback hitChk_, finishChk_, normalDamage_, duraDamage_, windowUpDamage_;

private:
    void DamageMotionChk();
    void AtkFinishChk();
    void stopMotionListeners();
    Listener damageMotionChk_, atkFinishChk_;

    void ParamSetter(const std::vector<std::string>& rows);
    void MotionSet(const std::vector<std::string>& rows);
    void enterPhase();
    void release();

    struct Frozen {
        bool timeline = false, moveTween = false, secondTween = false, arrow = false;
        std::vector<bool> projectiles;  // breaking
    };
    // Replaces the tween in `slot`; while frozen the new one waits for the resume.
    void setTween(Tween& slot, bool Frozen::*waits, Tween tween);
    std::optional<Frozen> frozen_;
    int phase_ = 1;
};

}  // namespace tesk
