/*
 * Pairs a freeze with a thaw through one flag, so a caller may repeat either on every tick: the
 * first call acts and the rest return at once.
 */
#include "bosses/FrozenClips.h"

namespace tesk {

void FrozenClips::freeze(const std::vector<std::shared_ptr<MovieClip>>& clips) {
    // A second pass would find the clips already stopped and empty the list that thaw needs.
    if (frozen_) return;
    frozen_ = true;
    stopped_.clear();
    for (auto& clip : clips)
        if (clip && clip->isPlaying()) {
            clip->stop();
            stopped_.push_back(clip);
        }
}

void FrozenClips::thaw() {
    if (!frozen_) return;
    frozen_ = false;
    for (auto& w : stopped_)
        if (auto clip = w.lock()) clip->play();
    stopped_.clear();
}

std::vector<std::shared_ptr<MovieClip>> FrozenClips::withChildren(const std::shared_ptr<MovieClip>& clip) {
    std::vector<std::shared_ptr<MovieClip>> out;
    if (!clip) return out;
    out.push_back(clip);
    for (auto& c : clip->children())
        if (auto m = std::dynamic_pointer_cast<MovieClip>(c)) out.push_back(m);
    return out;
}

}  // namespace tesk
