#pragma once
// A rengeki game on the test host, and a finger that flicks its arrows as a player does.
#include <cmath>

#include "ComboTest.h"
#include "combo/RengekiFlick.h"
#include "combo/mc_rengeki_hatena.h"
#include "combo/mc_rengeki_object.h"
#include "combo/rengeki_cursor.h"

namespace tesk::testing {

class Rengeki : public ComboTest {
protected:
    using F = RengekiFlick;

    std::shared_ptr<mc_rengeki_object> game;

    void begin(int score = 0) { game = start(std::make_shared<mc_rengeki_object>(score)); }

    Point cursor() const { return {game->cursor()->x, game->cursor()->y}; }
    double nextOffset() const { return game->arrow(game->nextArrow())->x - cursor().x; }
    bool nextInReach() const { return game->arrowsLeft() > 0 && std::abs(nextOffset()) < 90; }
    // Ticks until the next arrow is `ahead` px or less before the cursor.
    bool waitForNext(double ahead = 70) {
        return tickUntil([&] { return game->arrowsLeft() > 0 && nextOffset() <= ahead; }, 400);
    }
    static Point toward(double degrees, double length) {
        double r = degrees * M_PI / 180;
        return {std::sin(r) * length, -std::cos(r) * length};
    }
    // A flick as a player makes it: press (with a first small move), hold a tick, move `length` px
    // at `degrees`, release.
    void flick(double degrees, double length = 40) {
        Point p = cursor();
        press(p);
        move({p.x + 1, p.y});
        ticks(1);
        ticks(1);
        Point d = toward(degrees, length);
        move({p.x + d.x, p.y + d.y});
        ticks(1);
        release({p.x + d.x, p.y + d.y});
        ticks(1);
    }
    double angleOf(int type) const { return std::fmod(F::Directions[type].rotation + 360, 360); }
    // Flicks the next arrow in its own direction (or, when `wrong`, straight down).
    void flickNext(bool wrong = false) {
        ASSERT_TRUE(waitForNext());
        flick(wrong ? 180 : angleOf(game->arrowType(game->nextArrow())));
    }
    void playRow(int arrows) {
        for (int k = 0; k < arrows; ++k) flickNext();
    }
    bool waitForRow() {
        return tickUntil([&] { return !game->enemyPhase() && game->arrowsLeft() == game->rowLength(); }, 600);
    }
    std::shared_ptr<MovieClip> stripSlot(int k) const { return game->strip()->slot(k); }
    // Flicks every arrow right until the clock has run out; the frame the end sequence began.
    long long playToTheEnd() {
        while (!game->ending() && onHost(*game) && rt->frame() < 3000) {
            if (game->arrowsLeft() > 0 && nextOffset() <= 70 && nextOffset() > -40) flick(angleOf(game->arrowType(game->nextArrow())));
            else ticks(1);
        }
        return rt->frame();
    }
};

}  // namespace tesk::testing
