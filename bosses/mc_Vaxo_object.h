#pragma once
// The stage-1 boss: a brawler who passes behind and in front of the hero, kicks from behind him
// (a high kick, and a low one after whose knock-back he stands on the other side) and throws a charge
// punch in front of him that takes two slashes to stop and lands three times. A hit kick sends him
// flying off in his "escape" pose.
#include <memory>

#include "bosses/BossBase.h"

namespace tesk {

class mc_Vaxo_object : public BossBase {
public:
    explicit mc_Vaxo_object(std::shared_ptr<MovieClip> hero = nullptr, const BossData& data = {});

    void BossDamageMotion() override;

    // The current kick is the low one, whose knock-back switches the side.
    bool m_bEscapeMove = false;

    // The frame at which a stopped charge punch goes on.
    static constexpr int PunchResumeFrame = 105;

protected:
    bool StartMotion(int motionId) override;
    void DamageBackMotion() override;
    void stopOwnChecks() override;

private:
    void DepthKick(int kind);
    void ChargePunch();
    void PunchPlay();
    void ChargeHitChk();

    Callback chargeHitChk_;
    int m_iChargeFrame = 0;  // the frame ChargeHitChk last saw
};

}  // namespace tesk
