#pragma once
// What every wave member (soldiers, the special enemy, thrown objects) and every pick-up item is
// to the battle: a clip with its gauge share, score, contact damage and life, four flags the
// battle polls once a frame, and the calls the battle makes at each turn of the member's life.
//
// The battle's order: construct, RedSet(kind), PosSet, name it "<kind>_<row>", add it below the
// hero; then funcEnemyMove(hero target) on every free frame (StopMotion on paused or frozen
// ones); contact: TweenStop then EnemyAction; lethal cut: TweenRemove then SlashObjectPlay; a cut
// that does not kill: DurabilityMove; taking it off a scene: ObjDelete first when it is hidden.
//
// A member keeps m_bDamage up for as long as it is in play (its exit flight included) and clears
// it before it sends "enemy_delete_events" on its parent: the wave ends on that event when the
// last-spawned member's m_bDamage is down.
#include <optional>
#include <string>

#include "core/FixedArray.h"
#include "platform/Geometry.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"

namespace tesk {

class EnemyBase : public MovieClip {
public:
    EnemyBase(const std::string& definitionName, double percent, int score, int damage);
    ~EnemyBase() override;

    bool m_bHitFlag = false;   // can be cut now
    bool m_bDamage = false;    // in play and can hurt the hero
    bool m_bItemFlag = false;  // drop a meat item here now
    bool m_bRedFlag = false;   // a red (strong) soldier
    double dX = 0, dY = 0;     // aim of the straight flights
    std::optional<Point> tar;  // fixed target of the straight flights

    int GetLifeSum() const { return m_iLifeSum; }
    int GetLifeMaxScore() const { return m_iLifeMaxScore; }
    // Score, damage and life for the current difficulty from a row of the object, soldier or
    // red-soldier tables; an unknown difficulty sets nothing.
    void ObjParamSet(int row);
    void EnemyParamSet(int row);
    void HighEnemyParamSet(int row);
    // Kind 8 marks a red soldier; other kinds leave the flag as it is.
    void RedSet(int kind);

    // Places the member at its entry point in its first pose (the arguments are unused).
    virtual void PosSet(DisplayObject* scene, int index);
    // One movement step; the first starts the motion, later ones restart what StopMotion paused.
    virtual void funcEnemyMove(const DisplayObject& heroTarget);
    // The strike or break-up animation after contact.
    virtual void EnemyAction();
    // Leave play at once, without being cut.
    virtual void TweenStop();

    double GetPercent() const { return m_iSubPer; }
    int GetSumScore() const { return m_iScore; }
    int GetSubDamage() const { return m_iDamage; }

    // Pause what moves the member; called on every paused or frozen frame.
    virtual void StopMotion();
    // End-of-life clean-up; the base hides the clip.
    virtual void RemoveChild();
    // Takes the damage from the life; whether the life is now 0 or less. Cuts add up.
    bool LifeChk(int damage = 0);
    // Reaction to a cut that does not kill.
    virtual void DurabilityMove();
    // Splits the picture after a lethal cut: the swipe angle in degrees, the newest and the
    // second-newest pointer x.
    virtual void SlashObjectPlay(double angle = 0, double lastX = 0, double prevX = 0);
    // Takes off the scene what the member put there itself (cut halves).
    virtual void ObjDelete();
    // The exit after a lethal cut.
    virtual void TweenRemove();
    // Items: restart what StopMotion paused.
    virtual void ResumeMotion();

protected:
    void LifeSumSet(const FixedArray<int, 6>& row);
    // Sends "enemy_delete_events" on the parent; nothing when the member has none.
    void DispatchDelete();
    // Ends every tween and handler the member started: after its last report or its removal.
    void EndMotion();

    double m_iSubPer;
    int m_iScore;
    int m_iDamage;
    int m_iLife = 0;
    int m_iLifeSum = 0;
    int m_iLifeMaxScore = 0;
    double m_nDefaultScaleX = 1;

    // Every tween and handler of the member: cleared when it is taken off its parent.
    Scope scope_;

private:
    void ListenForRemoval();
};

}  // namespace tesk
