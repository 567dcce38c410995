#pragma once
// The round cut-in of the combo games (`mc_cutin_only`): played on top of the game's children, it
// stands still while the game is paused and plays on after; on its last frame it goes back to its
// first, stops and hides, and the game goes on.
#include <functional>
#include <memory>

#include "platform/MovieClip.h"
#include "platform/Scope.h"

namespace tesk {

class RoundCutin {
public:
    // Made stopped and hidden; named "cutin".
    explicit RoundCutin(Scope& scope);

    // Plays on from its current frame at (x, y), added on top of `game` when it is not its child.
    void play(Container& game, double x, double y, std::function<void()> onEnd = {});
    bool playing() const { return watching_; }
    const std::shared_ptr<MovieClip>& clip() const { return clip_; }

private:
    void watch();

    Scope& scope_;
    std::shared_ptr<MovieClip> clip_;
    Callback watcher_;
    std::function<void()> onEnd_;
    bool watching_ = false, stoppedForPause_ = false;
};

}  // namespace tesk
