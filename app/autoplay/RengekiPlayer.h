#pragma once
// How the bot plays rengeki: whenever an arrow stands in the cursor's reach (it shows "ok"), a
// flick in the direction it points, made as a player's finger makes one over four ticks: a press
// on the cursor, a first small move (the game takes a press only once a move is recorded), the
// flick itself well past the 10 px that count, and the release. It reads only the game's clips.
#include "platform/DisplayObject.h"
#include "platform/Input.h"

namespace tesk {

class RengekiPlayer {
public:
    explicit RengekiPlayer(InputRouter& input) : input_(input) {}

    // Queues the next tick's input for the game clip `game`.
    void step(const Container& game);

private:
    enum class Finger { Up, Pressed, Nudged, Flicked };

    InputRouter& input_;
    Finger finger_ = Finger::Up;
    Point at_, flickTo_;
};

}  // namespace tesk
