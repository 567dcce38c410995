#include "app/autoplay/IaiPlayer.h"

#include <algorithm>

#include "combo/mc_iai_object.h"

namespace tesk {

namespace {
constexpr int Moves = 4;      // moves from an object to its partner, the last one inside it
constexpr int GiveUpAfter = 2;  // ticks held in the partner without a join before the finger lifts
// Where the first lift is made, in the game's frame: the middle of the field, clear of the HUD's
// buttons. The board is still coming up then, so a press there strokes nothing.
constexpr Point Ground{320, 490};

Point centreOf(const mc_iai_object& game, int colour, int index) {
    return game.object(colour, index)->localToGlobal({0, 0});
}
}  // namespace

void IaiPlayer::step(const std::shared_ptr<const mc_iai_object>& game) {
    if (game_.lock() != game) {
        game_ = game;
        lifted_ = false;
        finger_ = Finger::Up;
    }
    switch (finger_) {
        case Finger::Lifting:
            input_.queue(InputAction::Kind::Release, at_);
            finger_ = Finger::Up;
            lifted_ = true;
            return;
        case Finger::Stroking:
            continueStroke(*game);
            return;
        case Finger::Up:
            break;
    }
    if (!lifted_) {
        at_ = game->localToGlobal(Ground);
        input_.queue(InputAction::Kind::Press, at_);
        finger_ = Finger::Lifting;
        return;
    }
    if (game->boardOpen() && !game->clearing() && !game->ended()) startStroke(*game);
}

// The first colour still to join, from its left object.
void IaiPlayer::startStroke(const mc_iai_object& game) {
    for (int c = 0; c < game.colours(); ++c) {
        if (game.joined(c)) continue;
        colour_ = c;
        along_ = 0;
        at_ = centreOf(game, c, 0);
        input_.queue(InputAction::Kind::Press, at_);
        finger_ = Finger::Stroking;
        return;
    }
}

void IaiPlayer::continueStroke(const mc_iai_object& game) {
    bool done = game.ended() || colour_ >= game.colours() || game.joined(colour_);
    if (done || along_ >= Moves + GiveUpAfter) {
        input_.queue(InputAction::Kind::Release, at_);
        finger_ = Finger::Up;
        return;
    }
    // The partner is followed, in case the board moves under the finger (the host shakes).
    Point from = centreOf(game, colour_, 0), to = centreOf(game, colour_, 1);
    ++along_;
    double k = static_cast<double>(std::min(along_, Moves)) / Moves;
    at_ = {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k};
    input_.queue(InputAction::Kind::Move, at_);
}

}  // namespace tesk
