#include "bosses/LeapingBoss.h"

namespace tesk {

LeapingBoss::LeapingBoss(const std::string& className, std::shared_ptr<MovieClip> hero, const BossData& data,
                         BossValues values, Leap leap)
    : BossBase(className, std::move(hero), data, std::move(values)), leap_(leap) {}

// The window opened when the attack started; here it closes, and opens again once a leap is down.
void LeapingBoss::HitChk() {
    int frame = currentFrame();
    if (m_iDamageFrame == leap_.damageFrame && frame >= leap_.takeOff) {
        m_iDamageFrame = leap_.afterFrame;
        m_bJumpFlag = true;
    }
    if (m_iNoDamage) return;
    if (m_iDamageFrame == leap_.afterFrame) m_bHitFlag = frame < leap_.airFrom || frame > leap_.airTo;
    if (frame >= m_iDamageFrame) m_bHitFlag = false;
    if (values_.landingLabels.count(currentLabel())) landAttack();
}

// Cut after its take-off, the leap waits for its flash before the knock-back is looked at.
void LeapingBoss::BossDamageMotion() {
    if (m_bJumpFlag) scope_.offFrame(finishChk_);
    BossBase::BossDamageMotion();
}

void LeapingBoss::NormalDamage() {
    if (!m_bJumpFlag) {
        BossBase::NormalDamage();
        return;
    }
    if (!flashTick()) return;
    m_iNoDamage = true;
    scope_.offFrame(normalDamage_);
    bodyFrame(1);
    // The knock-back on the next frame, from where the leap was cut.
    m_iDamageFrame = currentFrame();
    scope_.onFrame(finishChk_);
}

void LeapingBoss::onMoveEnd() { m_bJumpFlag = false; }

}  // namespace tesk
