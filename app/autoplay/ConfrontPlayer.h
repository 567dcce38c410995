#pragma once
// How the bot plays the confrontations and the finishing technique, through the player's input.
// The rapid tap: a tap on the target about eight times a second. The early strike: each frame a tap
// where the next projectile in play can be struck. The finishing technique: once its stroke game is
// open, a finger drawn through the numbered buttons in order, one move a tick, then lifted.
#include "platform/DisplayObject.h"
#include "platform/Input.h"

namespace tesk {

class ConfrontBase;
class FinishTechnique;

class ConfrontPlayer {
public:
    explicit ConfrontPlayer(InputRouter& input) : input_(input) {}

    void step(const ConfrontBase& game);
    void step(const FinishTechnique& technique);

private:
    void tap(Point p);

    InputRouter& input_;
    int tick_ = 0;
    // The finger in the stroke game: the button it heads for (-1 while lifted) and how far along.
    int button_ = -1, along_ = 0;
    Point from_;
};

}  // namespace tesk
