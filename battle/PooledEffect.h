#pragma once
// Effects the battle makes once and replays: each waits on frame 1, is started from frame 2 or a
// label, and hides itself at the end of what it plays, waiting there for the next replay.
#include <functional>
#include <string>
#include <vector>

#include "platform/MovieClip.h"

namespace tesk {

class SoundControl;

class PooledEffect : public MovieClip {
public:
    struct Kind {
        std::vector<int> hideFrames;
        bool waitsOnFirst = true;
        // Played when the effect enters frame 2.
        std::function<void(SoundControl&)> sound = {};
    };
    PooledEffect(const std::string& className, const Kind& kind);

    // Shown and played from frame 2, or from the label; a replay while it runs starts it again.
    void replay();
    void replay(const std::string& label);
};

}  // namespace tesk
