#include "app/autoplay/ShinganPlayer.h"

#include <cmath>
#include <numbers>

#include "combo/mc_shingan_object.h"

namespace tesk {

namespace {
// Kept inside the reach by this much, so that rounding never turns a cut into a miss.
constexpr double Margin = 4;
}  // namespace

bool ShinganPlayer::targetInReach(const mc_shingan_object& game) {
    if (!game.pointRunning() || game.ended()) return false;
    double a = game.angle() * std::numbers::pi / 180;
    Point c = game.centre();
    Point p{c.x + std::cos(a) * game.radius(), c.y + std::sin(a) * game.radius()};
    for (int t = 0; t < game.roundTargets(); ++t) {
        if (!game.targetInUse(t)) continue;
        const auto& target = *game.target(t);
        if (std::hypot(target.x - p.x, target.y - p.y) <= mc_shingan_object::HIT_LENGTH - Margin) return true;
    }
    return false;
}

void ShinganPlayer::step(const std::shared_ptr<const mc_shingan_object>& game) {
    if (game_.lock() != game) {
        game_ = game;
        frames_ = 0;
        down_ = false;
    }
    ++frames_;
    if (down_) {
        input_.queue(InputAction::Kind::Release, at_);
        down_ = false;
        return;
    }
    if (frames_ <= mc_shingan_object::DeafFrames || !targetInReach(*game)) return;
    // On the ring's centre, the hero's place: clear of every button.
    at_ = game->localToGlobal(game->centre());
    input_.queue(InputAction::Kind::Press, at_);
    down_ = true;
}

}  // namespace tesk
