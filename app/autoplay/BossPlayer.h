#pragma once
// What the bot cuts of a boss: while a volley is out, the live projectile nearest the hero within
// the field (a blade still above the screen or one already broken is left alone); otherwise the body,
// while its slash window is open. It reads only the boss's public readers and its clips.
#include <memory>

#include "platform/DisplayObject.h"

namespace tesk {

class BossBase;

class BossPlayer {
public:
    BossPlayer(Rect field, Point hero) : field_(field), hero_(hero) {}

    // The node to run the finger through now, or null when nothing of the boss can be cut.
    std::shared_ptr<DisplayObject> target(const BossBase& boss) const;

private:
    std::shared_ptr<DisplayObject> projectile(const BossBase& boss) const;

    Rect field_;
    Point hero_;
};

}  // namespace tesk
