/*
 * Plays one clip over a game and hands control back through a callback at its last frame. play()
 * puts a watcher on the frame tick, which stops the clip for a pause, resumes it afterwards and
 * takes itself off at the end.
 */
#include "combo/RoundCutin.h"

#include "core/Global.h"
#include "platform/ClipRegistry.h"

namespace tesk {

RoundCutin::RoundCutin(Scope& scope) : scope_(scope), clip_(ClipRegistry::create("mc_cutin_only")) {
    if (!clip_) clip_ = std::make_shared<MovieClip>("mc_cutin_only");
    clip_->name = "cutin";
    clip_->stop();
    clip_->visible = false;
    watcher_ = Callback([this] { watch(); });
}

void RoundCutin::play(Container& game, double x, double y, std::function<void()> onEnd) {
    if (clip_->parent() != &game) game.addChild(clip_);
    clip_->x = x;
    clip_->y = y;
    clip_->visible = true;
    clip_->play();
    onEnd_ = std::move(onEnd);
    watching_ = true;
    stoppedForPause_ = false;
    scope_.onFrame(watcher_);
}

void RoundCutin::watch() {
    if (Global::G_PAUSE_FLAG) {
        if (!stoppedForPause_) clip_->stop();
        stoppedForPause_ = true;
        return;
    }
    if (stoppedForPause_) {
        stoppedForPause_ = false;
        clip_->play();
    }
    if (clip_->currentFrame() != clip_->totalFrames()) return;
    clip_->gotoAndStop(1);
    clip_->visible = false;
    watching_ = false;
    scope_.offFrame(watcher_);
    // Runs last, with the watcher off and the state reset, so the callback may call play() again.
    if (auto then = std::move(onEnd_)) then();
}

}  // namespace tesk
