#include "app/autoplay/BossPlayer.h"

#include <cmath>

#include "bosses/BossBase.h"

namespace tesk {

std::shared_ptr<DisplayObject> BossPlayer::target(const BossBase& boss) const {
    if (!boss.m_bHitFlag) return nullptr;
    // During a volley the battle looks only at the projectiles; the boss itself hides meanwhile.
    if (boss.m_bEffectAttack) return projectile(boss);
    if (!boss.visible) return nullptr;
    // Outside the window a cut only wears the guard down and costs the stroke.
    if (!boss.HitFrameChk()) return nullptr;
    return boss.getChildByName("boss");
}

std::shared_ptr<DisplayObject> BossPlayer::projectile(const BossBase& boss) const {
    std::shared_ptr<DisplayObject> best;
    double bestDistance = 1e9;
    for (const auto& clip : boss.projectiles()) {
        // A projectile is live while it shows on its first frame; the rest is its break.
        if (!clip || !clip->visible || clip->currentFrame() != 1) continue;
        std::shared_ptr<DisplayObject> part = clip->getChildByName("hitarea");
        if (!part) part = clip;
        Rect r = part->getBounds();
        Point c{r.x + r.width / 2, r.y + r.height / 2};
        if (!field_.contains(c)) continue;
        double d = std::hypot(c.x - hero_.x, c.y - hero_.y);
        if (d < bestDistance) {
            bestDistance = d;
            best = part;
        }
    }
    return best;
}

}  // namespace tesk
