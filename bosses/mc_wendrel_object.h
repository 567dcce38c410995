#pragma once
// The stage-4 boss: an armoured lancer who passes behind and in front of the hero, has three
// telegraphed attacks from behind him (a charge along the ground that ends in front of the hero, and
// two leaps from above announced by slanting arrows) and a multi-sting in front of the hero that
// takes two cuts to stop and lands four times, each a quarter of its power.
#include <memory>

#include "bosses/BossBase.h"

namespace tesk {

class mc_wendrel_object : public BossBase {
public:
    explicit mc_wendrel_object(std::shared_ptr<MovieClip> hero = nullptr, const BossData& data = {});
    ~mc_wendrel_object() override;

    void BossDamageMotion() override;

    // The sting's four landings.
    static constexpr int StingFrames[] = {104, 107, 109, 112};

protected:
    bool StartMotion(int motionId) override;
    void HitChk() override;
    void DamageBackMotion() override;
    void stopOwnChecks() override;
    double passEndX(bool inFront, bool fromRight) const override;

private:
    void WendrelMove(int kind);
    void RenzokuSting();
    void PunchPlay();
    void ChargeHitChk();

    Callback chargeHitChk_;
    int m_iChargeFrame = 0;  // the frame ChargeHitChk last saw
};

}  // namespace tesk
