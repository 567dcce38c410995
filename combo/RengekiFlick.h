#pragma once
// How rengeki reads a flick: its direction in degrees clockwise from straight up, and the flick type
// that direction gives for an arrow, whose own sector is widened (20 degrees each side for right
// and left, 10 for the others). Type 7 is the flick that matches no sector; no arrow has it.
#include <array>

namespace tesk {

struct RengekiDirection {
    double rotation;       // of the arrow, whose picture points up at 0
    int entry;             // where a right flick sends its enemy from
    const char* heroLabel; // the hero's cut when that enemy comes within reach
    double slashRotation;
    int stripFrame;        // of the '?' strip's direction picture
};

struct RengekiFlick {
    static constexpr int Up = 0, UpRight = 1, Right = 2, DownRight = 3, DownLeft = 4, Left = 5, UpLeft = 6, None = 7;
    static constexpr std::array<RengekiDirection, 7> Directions = {{
        {0, 2, "attack3", 0, 1},
        {45, 3, "attack3", 45, 2},
        {90, 4, "attack2", 90, 3},
        {135, 5, "attack2", 135, 4},
        {-135, 6, "attack1", -135, 6},
        {-90, 0, "attack1", -90, 7},
        {-45, 1, "attack3", -45, 8},
    }};

    // 0 up, 90 right, 180 down, 270 left; 0 <= a < 360. (dx, dy) is the move from the press.
    static double angle(double dx, double dy);
    // The type (0 to 7) of a flick at `a` degrees for an arrow of type `arrowType`.
    static int type(double a, int arrowType);
    // The flick effect's rotation for a flick type.
    static double effectRotation(int flickType);
    // The type of an arrow turned to `rotation` (one of the Directions' rotations), 7 for none.
    static int typeOfRotation(double rotation);
};

}  // namespace tesk
