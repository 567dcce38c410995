/*
 * Drives the covers and the pooled enemy figures of a won round's show. makeEnemies() has to fill
 * the pool before fling() has any effect; each fling starts a tween that hold() can pause and
 * release() ends. flights_ keeps the tweens started, paused_ those that hold() stopped and must
 * play on.
 */
#include "combo/RoundShow.h"

#include <algorithm>

#include "platform/ClipRegistry.h"

namespace tesk {

RoundShow::RoundShow(Scope& scope, Container& game)
    : scope_(scope),
      game_(game),
      black_(game.child<MovieClip>("black_mask")),
      white_(game.child<MovieClip>("white_mask")) {
    for (auto* cover : {black_.get(), white_.get()})
        if (cover) cover->visible = false;
    if (white_) white_->stop();
}

void RoundShow::placeMasks(Point black, Point white) {
    if (black_) {
        black_->x = black.x;
        black_->y = black.y;
    }
    if (white_) {
        white_->x = white.x;
        white_->y = white.y;
    }
}

void RoundShow::makeEnemies(DisplayObject* below) {
    // Each figure goes in at the index `below` has at that moment, which pushes it up by one, so
    // later figures lie over earlier ones.
    for (auto& enemy : enemies_) {
        enemy = ClipRegistry::create("mc_combo_zako");
        enemy->visible = false;
        enemy->stop();
        int index = below ? game_.getChildIndex(*below) : -1;
        game_.addChildAt(enemy, index < 0 ? game_.numChildren() : static_cast<std::size_t>(index));
    }
}

void RoundShow::hold(bool paused) {
    if (paused) {
        // The callers may repeat this on every paused tick; the running() test keeps a flight from
        // entering paused_ twice.
        for (auto& flight : flights_)
            if (flight.running()) {
                flight.pause();
                paused_.push_back(flight);
            }
        return;
    }
    for (auto& flight : paused_) flight.play();
    paused_.clear();
}

void RoundShow::darken() {
    if (!black_) return;
    black_->visible = true;
    black_->gotoAndPlay("enable");
}

void RoundShow::lighten() {
    if (black_) black_->visible = false;
}

void RoundShow::flash() {
    if (!white_) return;
    white_->visible = true;
    white_->play();
}

void RoundShow::fling(int k, Point start, double endX, double controlX, bool mirrored) {
    if (k < 0 || k >= PoolSize || !enemies_[k]) return;
    auto& enemy = enemies_[k];
    enemy->x = start.x;
    enemy->y = start.y;
    enemy->gotoAndStop("damage");
    enemy->visible = true;
    enemy->scaleX = mirrored ? -1 : 1;
    TweenProps props;
    props.to.x = endX;
    // From a start at y 400 the flight ends at 1380, its curve bent through y 370.
    props.to.y = start.y + FallDepth;
    props.seconds = FlightSeconds;
    props.control = Point{controlX, start.y - Lift};
    Tween flight = Tween::to(scope_, enemy, props);
    flight.onComplete([e = enemy.get()] { e->visible = false; });
    flight.play();
    // Finished flights are dropped here, so the list does not grow from round to round.
    std::erase_if(flights_, [](const Tween& t) { return t.completed(); });
    flights_.push_back(flight);
}

void RoundShow::release() {
    for (auto& flight : flights_) flight.stop();
    flights_.clear();
    paused_.clear();
    for (auto& enemy : enemies_)
        if (enemy && enemy->parent() == &game_) game_.removeChild(*enemy);
}

// `held` is the pause state of the caller's previous tick, so stop and play fire on a change and
// not on each tick.
bool RoundShow::watchSlash(MovieClip& clip, bool paused, bool held) {
    if (paused && !held) clip.stop();
    if (!paused && held) clip.play();
    if (clip.currentFrame() != clip.totalFrames()) return false;
    clip.gotoAndStop(1);
    if (auto* holder = clip.parent()) holder->removeChild(clip);
    return true;
}

}  // namespace tesk
