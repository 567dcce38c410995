#pragma once
// How the bot plays shingan: a tap when the point, where it stands on the coming tick, is within
// reach of a target still to cut. The tap is a press on one tick and its release on the next (the
// game loses a press released before it looks), and none comes in the game's first frames, which
// the game does not judge.
#include <memory>

#include "platform/DisplayObject.h"
#include "platform/Input.h"

namespace tesk {

class mc_shingan_object;

class ShinganPlayer {
public:
    explicit ShinganPlayer(InputRouter& input) : input_(input) {}

    // Queues the next tick's input for `game`; a game other than the last one starts afresh.
    void step(const std::shared_ptr<const mc_shingan_object>& game);

private:
    // Whether a press judged on the coming tick would cut a target of `game`.
    static bool targetInReach(const mc_shingan_object& game);

    InputRouter& input_;
    std::weak_ptr<const mc_shingan_object> game_;
    int frames_ = 0;  // ticks the bot has seen the game
    bool down_ = false;
    Point at_;
};

}  // namespace tesk
