#pragma once
// The stage-5 boss: a warlord who passes behind and in front of the hero, throws volleys of one, two
// or three flying slashes from the upper corner of his side at the hero while he stays hidden (each can
// be cut, each that arrives hurts), and has four telegraphed attacks: a leap out of reach in the air
// whose late cut sends him flying, a guarded cleave in front that takes two cuts, and two strikes from
// behind.
#include <array>
#include <memory>

#include "bosses/LeapingBoss.h"

namespace tesk {

class mc_orvane_object : public LeapingBoss {
public:
    explicit mc_orvane_object(std::shared_ptr<MovieClip> hero = nullptr, const BossData& data = {});
    ~mc_orvane_object() override;

    bool EffectDitection(const DisplayObject& heroTarget) override;
    bool EffectDeleteDitection(const DisplayObject& blade) override;
    bool EffectSkillDeleteDitection(int index) override;
    void EffectAdd(Container& scene, const DisplayObject& hero) override;

    // Where each flying slash waits, on the boss's right and left.
    static constexpr std::array<Point, 3> RightHomes{{{800, -300}, {640, -300}, {520, -300}}};
    static constexpr std::array<Point, 3> LeftHomes{{{-200, -300}, {0, -300}, {120, -300}}};
    std::array<std::shared_ptr<MovieClip>, 3> m_mcFlySlash;

protected:
    bool StartMotion(int motionId) override;
    void DamageBackMotion() override;
    void stopOwnChecks() override;
    void stopOwnMotion() override;
    void resumeOwnMotion() override;

private:
    void OrvaneMove(int kind);
    void OrvaneFlySlash(int count);
    void EffectNumChk();
    void EffectPosReset(std::size_t i);
    // A flight has reached where the hero stood: what is still live there is used up, at once when it
    // misses the hero target, else on the next frame, once the battle has had its look.
    void flightEnded(std::size_t i);
    void lateUseUp();
    void useUp(std::size_t i);
    void breakSlash(std::size_t i);
    bool live(std::size_t i) const;
    bool touchesHeroTarget(std::size_t i) const;

    std::array<Tween, 3> flights_;
    std::array<bool, 3> flightPaused_{}, usedUpLate_{};
    Callback effectNumChk_, lateUseUp_;
};

}  // namespace tesk
