/*
 * Three digit cells and a sign cell share one row, and PercentChk redraws only the digits. The row
 * hangs from the top plate, so UI_TOP_BASE_Y must be set before this is built.
 */
#include "hud/mc_enemy_percent.h"

#include <string>

#include "core/Global.h"
#include "core/tables/UiParam.h"

namespace tesk {

namespace {

constexpr int SignCell = 3;

double rowY() {
    // Stored even when the flag below picks the fixed row 27.
    UiParam::UI_ENEMY_POS_Y = UiParam::UI_TOP_BASE_Y + 24;
    return Global::G_IOS_PUB_FLAG ? 27 : UiParam::UI_ENEMY_POS_Y;
}

}  // namespace

mc_enemy_percent::mc_enemy_percent(Container& scene)
    : cells_(scene, 4, UiParam::UI_ENEMY_POS_X, UiParam::UI_ENEMY_PER_W, rowY(), 1) {
    // The row starts out reading 100%.
    cells_.draw(0, 1);
    cells_.draw(1, 0);
    cells_.draw(2, 0);
    cells_.draw(SignCell, NumeralCells::Percent);
}

void mc_enemy_percent::PercentChk(int percent) {
    if (percent < 0) return;
    std::string digits = std::to_string(percent);
    switch (digits.size()) {
        case 1:
            // Blanking clears digits left by a longer value: going from 100 to 7 must empty the
            // first two cells.
            cells_.blank(0);
            cells_.blank(1);
            cells_.draw(2, digits[0] - '0');
            break;
        case 2:
            cells_.blank(0);
            cells_.draw(1, digits[0] - '0');
            cells_.draw(2, digits[1] - '0');
            break;
        case 3:
            // The digits are fixed, so 250 would read 100 as well.
            cells_.draw(0, 1);
            cells_.draw(1, 0);
            cells_.draw(2, 0);
            break;
        default:
            break;
    }
}

}  // namespace tesk
