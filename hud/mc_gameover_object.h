#pragma once
// After the hero's fall: the continue prompt while continues remain (`yes`, `no`, the count on
// `cont_num`), otherwise the game-over caption. It takes itself off its parent with `flag` true
// when the player continues (frame 8 after `yes`), false after the caption and a tap (frame 32).
#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "shell/OneShot.h"

namespace tesk {

class mc_gameover_object : public MovieClip {
public:
    static constexpr int ContinuedFrame = 8;
    static constexpr int CaptionFrame = 25;
    static constexpr int LastFrame = 32;

    mc_gameover_object();

    bool flag = false;

private:
    void choose(bool continues);
    void removeSelf();

    Scope scope_;
    Listener yes_, no_;
    OneShot tap_;
};

}  // namespace tesk
