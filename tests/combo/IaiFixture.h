#pragma once
// An iai game on the test host, and a finger that draws strokes between its objects as a player
// does: a lift first (the press that closed the title cut-in never strokes), then press, a move
// held for a tick, and the release.
#include "ComboTest.h"
#include "combo/mc_iai_object.h"

namespace tesk::testing {

class Iai : public ComboTest {
protected:
    static constexpr int Red = 0, Blue = 1, Yellow = 2, Green = 3, Purple = 4;
    std::shared_ptr<mc_iai_object> game;

    // Level rows: colours per level and a board score of 100 a level; then the bands.
    void setIaiTable(std::vector<int> colours = {2, 3, 4, 5, 5, 5}) {
        auto& t = OtherParam::COMBO_IAI_PARAM_ARR;
        for (int l = 0; l < 6; ++l) t.setRow(l, {colours[static_cast<std::size_t>(l)], 100 * (l + 1), 0});
        t.setRow(6, {0, 4, 0});
        t.setRow(7, {5, 9, 1000});
        t.setRow(8, {10, 14, 3000});
        t.setRow(9, {15, 19, 5000});
        t.setRow(10, {20, 0, 10000});
    }
    void begin(std::vector<int> colours = {2, 3, 4, 5, 5, 5}, int score = 0) {
        setIaiTable(std::move(colours));
        Global::COMBO_NUM = Global::G_IAI_MODE;
        game = start(std::make_shared<mc_iai_object>(score));
    }
    // The board opened and the first lift seen.
    void openAndLift() {
        ASSERT_TRUE(tickUntil([&] { return game->boardOpen(); }, 200));
        release({5, 5});
        ticks(1);
    }

    Point at(int colour, int index) const { return game->object(colour, index)->localToGlobal({0, 0}); }
    // A stroke through `via` points, a tick at each.
    void stroke(Point from, std::vector<Point> via) {
        press(from);
        move({from.x + 2, from.y});
        ticks(1);
        for (Point p : via) {
            move(p);
            ticks(1);
        }
        release(via.empty() ? from : via.back());
        ticks(1);
    }
    void join(int colour) { stroke(at(colour, 0), {at(colour, 1)}); }
    void joinAll() {
        for (int c = 0; c < game->colours(); ++c) join(c);
    }
    bool holdsHighlight(int colour, int index) const {
        return game->highlight(colour, index)->parent() == game->object(colour, index).get();
    }
};

}  // namespace tesk::testing
