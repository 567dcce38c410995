#pragma once
// Rengeki's cursor above the hero: "normal" held, "ok" while the next arrow is in reach (its
// animation stands on frame 11), "input" after a wrong flick and "success" after a right one;
// those two end on frames 24 and 37, back on "normal" with no turn.
#include "platform/MovieClip.h"

namespace tesk {

class rengeki_cursor : public MovieClip {
public:
    static constexpr int OkEnd = 11, InputEnd = 24, SuccessEnd = 37;
    rengeki_cursor();
    // Shows "input" or "success".
    bool busy() const;
};

}  // namespace tesk
