/*
 * Times a stroke and places its trail in the scene. touchPosSet restarts the count, the timer
 * raises ticks_, DisMovePos compares it with the limit, and PosReset undoes it all.
 */
#include "battle/SlashEffect.h"

namespace tesk {

SlashEffect::SlashEffect(Container& scene, Scope& scope)
    : scene_(scene), gosenfu_(std::make_shared<Gosenfu>(scope)), timer_(scope.timer(TickMs, 0, [this] { ++ticks_; })) {}

void SlashEffect::touchPosSet(double x, double y) {
    // Removed before the hero's index is read, because a trail below him shifts it by one.
    press_ = {x, y};
    // Straight below the hero, also when a re-arm finds the trail already there.
    if (gosenfu_->parent() == &scene_) scene_.removeChild(*gosenfu_);
    auto hero = scene_.getChildByName("tesk");
    int at = hero ? scene_.getChildIndex(*hero) : -1;
    if (at >= 0) scene_.addChildAt(gosenfu_, static_cast<std::size_t>(at));
    else scene_.addChild(gosenfu_);
    gosenfu_->startDraw(x, y);
    deleteFlag = true;
    ticks_ = 0;
    timer_->start();
}

bool SlashEffect::DisMovePos(double, double) {
    // An exact match: from the sixth tick on the answer is false again.
    if (ticks_ != StrokeTicks) return false;
    gosenfu_->moveFlag = true;
    return true;
}

void SlashEffect::PosReset() {
    ticks_ = 0;
    timer_->reset();
    gosenfu_->reset();
    if (gosenfu_->parent() == &scene_) scene_.removeChild(*gosenfu_);
    deleteFlag = false;
}

}  // namespace tesk
