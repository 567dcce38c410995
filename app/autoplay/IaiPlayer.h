#pragma once
// How the bot plays iai: once the board is open, one stroke per pair, colour after colour, as a
// player's finger makes it: a press on the first object of the pair, a few moves that end inside
// its partner (the game judges where the finger stands on a tick, never the way it went), and the
// release on the tick after the pair has joined. Before the first stroke of a game the finger is
// lifted once, on empty ground, since the game takes no stroke from a finger it has not seen
// lifted. A press and its release never share a tick.
#include <memory>

#include "platform/DisplayObject.h"
#include "platform/Input.h"

namespace tesk {

class mc_iai_object;

class IaiPlayer {
public:
    explicit IaiPlayer(InputRouter& input) : input_(input) {}

    // Queues the next tick's input for `game`; a game other than the last one starts afresh.
    void step(const std::shared_ptr<const mc_iai_object>& game);

private:
    enum class Finger { Up, Lifting, Stroking };
    void startStroke(const mc_iai_object& game);
    void continueStroke(const mc_iai_object& game);

    InputRouter& input_;
    std::weak_ptr<const mc_iai_object> game_;
    bool lifted_ = false;  // the game has seen the finger lifted
    Finger finger_ = Finger::Up;
    int colour_ = -1, along_ = 0;
    Point at_;
};

}  // namespace tesk
