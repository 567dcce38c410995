#pragma once
// A boss with a leap (stages 3 and 5). Cut before its take-off the leap is an ordinary attack; from
// the take-off its window closes while the boss is in the air and opens again once it is down, until
// the frame after the landing; a cut then makes it fly off in its "escape" pose as soon as its flash
// has ended.
#include <memory>

#include "bosses/BossBase.h"

namespace tesk {

class LeapingBoss : public BossBase {
public:
    struct Leap {
        int damageFrame;     // the leap's damage frame before the take-off
        int takeOff;         // from this frame on the boss has left the ground
        int airFrom, airTo;  // out of reach
        int afterFrame;      // the damage frame after the take-off
    };

    void BossDamageMotion() override;
    bool jumped() const { return m_bJumpFlag; }

protected:
    LeapingBoss(const std::string& className, std::shared_ptr<MovieClip> hero, const BossData& data, BossValues values,
                Leap leap);

    void HitChk() override;
    void NormalDamage() override;
    void onMoveEnd() override;

    bool m_bJumpFlag = false;

private:
    Leap leap_;
};

}  // namespace tesk
