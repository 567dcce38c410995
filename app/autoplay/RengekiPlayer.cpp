/*
 * Plays one flick as a cycle of four finger states, queuing at most one input action per call. The
 * cursor and the arrow are looked up only while the finger is up; the start and end points are
 * stored then, and the three later calls use just these. A flick once begun therefore runs to its
 * release even if the arrow has gone.
 */
#include "app/autoplay/RengekiPlayer.h"

#include <cmath>
#include <numbers>

#include "platform/MovieClip.h"

namespace tesk {

namespace {
constexpr double FlickLength = 40;

// The arrow in reach: the one showing "ok".
const MovieClip* arrowInReach(const Container& game) {
    for (auto& child : game.children()) {
        auto* clip = dynamic_cast<const MovieClip*>(child.get());
        if (clip && clip->visible && clip->className() == "rengeki_allow" && clip->currentLabel() == "ok") return clip;
    }
    return nullptr;
}
}  // namespace

void RengekiPlayer::step(const Container& game) {
    switch (finger_) {
        case Finger::Up: {
            auto cursor = game.getChildByName("cursor");
            const MovieClip* arrow = arrowInReach(game);
            if (!cursor || !arrow) return;
            // The arrow picture points up at rotation 0 and turns clockwise.
            double r = arrow->rotation * std::numbers::pi / 180;
            at_ = {cursor->x, cursor->y};
            // Screen y grows downwards, hence the minus before the cosine. At rotation 90 the sine
            // is 1 and the cosine 0, so the flick ends 40 to the right of the cursor.
            flickTo_ = {at_.x + std::sin(r) * FlickLength, at_.y - std::cos(r) * FlickLength};
            input_.queue(InputAction::Kind::Press, at_);
            finger_ = Finger::Pressed;
            return;
        }
        case Finger::Pressed:
            input_.queue(InputAction::Kind::Move, {at_.x + 1, at_.y});
            finger_ = Finger::Nudged;
            return;
        case Finger::Nudged:
            input_.queue(InputAction::Kind::Move, flickTo_);
            finger_ = Finger::Flicked;
            return;
        case Finger::Flicked:
            input_.queue(InputAction::Kind::Release, flickTo_);
            finger_ = Finger::Up;
            return;
    }
}

}  // namespace tesk
