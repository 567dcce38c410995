#pragma once
// What iai and shingan share round a won round: the dark cover behind the slash show, the white
// flash, and the ten enemy figures flung off the screen one per cut, each for a second along a
// curve and hidden at its end. Flights hold while the game is paused and play on after.
#include <array>
#include <memory>
#include <vector>

#include "platform/MovieClip.h"
#include "platform/Scope.h"
#include "platform/tween/Tween.h"

namespace tesk {

class RoundShow {
public:
    static constexpr int PoolSize = 10;
    static constexpr double FlightSeconds = 1, FallDepth = 980, Lift = 30;

    // Takes the game's `black_mask` and `white_mask`, hidden, the flash stopped.
    RoundShow(Scope& scope, Container& game);

    void placeMasks(Point black, Point white);
    // The enemy figures, hidden, just below `below` (on top when it is null).
    void makeEnemies(DisplayObject* below);
    // Pauses the flights under way, or plays on those it paused.
    void hold(bool paused);

    // The dark cover comes in (from "enable") or goes.
    void darken();
    void lighten();
    // Enemy k, on its "damage" pose, from `start` down off the screen toward `endX`, the curve
    // bent through `controlX`; the white flash goes with the first of a round.
    void fling(int k, Point start, double endX, double controlX, bool mirrored);
    void flash();

    // The figures leave the game, and their flights end.
    void release();

    const std::shared_ptr<MovieClip>& enemy(int k) const { return enemies_[k]; }

    // A slash clip of a show: stopped once when a pause begins, played on after it; true when it
    // stands on its last frame, rewound and taken off.
    static bool watchSlash(MovieClip& clip, bool paused, bool held);

private:
    Scope& scope_;
    Container& game_;
    std::shared_ptr<MovieClip> black_, white_;
    std::array<std::shared_ptr<MovieClip>, PoolSize> enemies_;
    std::vector<Tween> flights_, paused_;
};

}  // namespace tesk
