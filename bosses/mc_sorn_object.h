#pragma once
// The stage-2 boss: a spear fighter who passes behind and in front of the hero and has four
// telegraphed attacks: a lunge from behind, a leaping thrust that can be slashed only late, a guarded
// sweep in front that takes two slashes, and a dive from above in front whose hits cost him no life
// (motion ids 6 and 7). A hit attack ends in one of four damage animations.
#include <memory>

#include "bosses/BossBase.h"

namespace tesk {

class mc_sorn_object : public BossBase {
public:
    explicit mc_sorn_object(std::shared_ptr<MovieClip> hero = nullptr, const BossData& data = {});

    // "attack6" can be slashed from this frame on.
    static constexpr int LateSlashFrame = 113;

protected:
    bool StartMotion(int motionId) override;
    void HitChk() override;
    void DamageBackMotion() override;

private:
    void SornMove(int kind);
};

}  // namespace tesk
