/*
 * Turns the move of a flick into degrees clockwise from straight up, then into the first sector
 * that holds them; an angle outside the sectors gives None.
 */
#include "combo/RengekiFlick.h"

#include <cmath>
#include <numbers>

namespace tesk {

namespace {
struct Sector {
    double from, to;  // from < a <= to
    double effectRotation;
};
// In the order they are tried.
constexpr std::array<Sector, 7> Sectors = {{
    {-22.6, 22.5, 0},
    {22.6, 67.5, 45},
    {67.6, 112.5, 90},
    {112.6, 157.5, 135},
    {202.6, 247.5, 225},
    {247.6, 292.5, 270},
    {292.6, 337.5, 315},
}};
}  // namespace

double RengekiFlick::angle(double dx, double dy) {
    if (dx == 0) return dy < 0 ? 0 : 180;
    // With y growing downward, (1, -1) gives -45 + 90 = 45; the left half adds 180, so (-1, -1)
    // gives 45 + 90 + 180 = 315.
    double a = std::atan(dy / dx) * 180 / std::numbers::pi + 90;
    return dx < 0 ? a + 180 : a;
}

int RengekiFlick::type(double a, int arrowType) {
    // Up's sector lies across zero, so 350 has to become -10 to fall inside it.
    if (a >= 337.6) a -= 360;
    for (int t = 0; t < static_cast<int>(Sectors.size()); ++t) {
        double w = t != arrowType ? 0 : (t == Right || t == Left) ? 20 : 10;
        if (Sectors[t].from - w < a && a <= Sectors[t].to + w) return t;
    }
    return None;
}

double RengekiFlick::effectRotation(int flickType) {
    return flickType >= 0 && flickType < static_cast<int>(Sectors.size()) ? Sectors[flickType].effectRotation : 180;
}

int RengekiFlick::typeOfRotation(double rotation) {
    for (int t = 0; t < static_cast<int>(Directions.size()); ++t)
        if (Directions[t].rotation == rotation) return t;
    return None;
}

}  // namespace tesk
