#pragma once
// A shingan game on the test host, with the point's reach worked out from the ring as the player
// sees it, and taps that land between two frames.
#include <cmath>
#include <functional>
#include <numbers>

#include "ComboTest.h"
#include "combo/mc_shingan_object.h"

namespace tesk::testing {

class Shingan : public ComboTest {
protected:
    using S = mc_shingan_object;
    std::shared_ptr<mc_shingan_object> game;

    // Every level: the point's advance per frame, its targets and 100 points a level; then the bands.
    void setShinganTable(int advance, std::vector<int> targets) {
        auto& t = OtherParam::COMBO_SHINGAN_PARAM_ARR;
        for (int l = 0; l < 8; ++l) {
            int n = targets[static_cast<std::size_t>(std::min(l, int(targets.size()) - 1))];
            t.setRow(l, {advance, n, 100 * (l + 1)});
        }
        t.setRow(8, {0, 4, 0});
        t.setRow(9, {5, 9, 1000});
        t.setRow(10, {10, 14, 3000});
        t.setRow(11, {15, 19, 5000});
        t.setRow(12, {19, 0, 10000});
    }
    void begin(std::vector<int> targets = {3}, int advance = 6, int score = 0) {
        setShinganTable(advance, std::move(targets));
        Global::COMBO_NUM = Global::G_SHINGAN_MODE;
        game = start(std::make_shared<mc_shingan_object>(score));
    }
    bool waitPoint(int limit = 300) { return tickUntil([&] { return game->pointRunning(); }, limit); }

    // Where the point stands on the next frame, when a press made now is judged.
    Point judgedAt() const {
        double a = game->angle() * std::numbers::pi / 180;
        return {game->centre().x + std::cos(a) * game->radius(), game->centre().y + std::sin(a) * game->radius()};
    }
    double reachOf(int target) const {
        auto& t = *game->target(target);
        Point p = judgedAt();
        return std::hypot(t.x - p.x, t.y - p.y);
    }
    // Whether the point is still coming toward the target, in degrees of travel.
    bool approaching(int target) const {
        double ta = S::SlotAngles[game->targetSlot(target)];
        double d = std::fmod(ta - game->angle() + 720, 360);
        return d > 0 && d < 180;
    }
    bool onlyInReach(int target) const {
        for (int t = 0; t < game->roundTargets(); ++t)
            if (t != target && game->targetInUse(t) && reachOf(t) <= S::HIT_LENGTH) return false;
        return true;
    }
    bool waitFor(const std::function<bool()>& when, int limit = 200) {
        return tickUntil([&] { return game->pointRunning() && when(); }, limit);
    }
    // A tap judged on the next frame: the press lands now, the release a frame later.
    void tap() {
        press({320, 480});
        ticks(1);
        release({320, 480});
        ticks(1);
    }
    // Cuts every target of the running round, each as the point comes to it.
    bool cutAll() {
        while (game->liveTargets() > 0) {
            bool near = waitFor([&] {
                for (int t = 0; t < game->roundTargets(); ++t)
                    if (game->targetInUse(t) && reachOf(t) <= 40) return true;
                return false;
            });
            if (!near) return false;
            tap();
        }
        return true;
    }
};

}  // namespace tesk::testing
