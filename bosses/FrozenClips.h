#pragma once
// Clips held through a pause: freezing stops those of them that play, and thawing plays exactly
// those again, so that a clip that had stopped by itself (on a waiting frame, at the end of its
// play) stays where it stopped.
#include <memory>
#include <vector>

#include "platform/MovieClip.h"

namespace tesk {

class FrozenClips {
public:
    // Stops each clip that plays; nothing when already frozen.
    void freeze(const std::vector<std::shared_ptr<MovieClip>>& clips);
    // Plays the clips that the freeze stopped (those still alive).
    void thaw();
    bool frozen() const { return frozen_; }

    // A clip and its direct children that are clips.
    static std::vector<std::shared_ptr<MovieClip>> withChildren(const std::shared_ptr<MovieClip>& clip);

private:
    std::vector<std::weak_ptr<MovieClip>> stopped_;
    bool frozen_ = false;
};

}  // namespace tesk
