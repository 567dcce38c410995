#pragma once
// Captions placed inside other clips (lines of the cut-ins, captions of the result and game-over
// screens). Each picks its picture from the game state on its first frame: it stops there, and
// when the value matches one of its cases it goes to that case's frame and stops; otherwise it
// stays on frame 1.
#include <functional>

#include "platform/MovieClip.h"

namespace tesk {

class CaptionClip : public MovieClip {
public:
    // The frame to show, from the game state; 1 for none of the cases.
    using Pick = std::function<int()>;

    CaptionClip(const std::string& definition, Pick pick);
};

}  // namespace tesk
