#pragma once
// Where an iai board's objects stand. Each colour in play gets one place on the left and one on
// the right, drawn at random; the places give each object its point, a position number (which
// also names the enemy start point of that line) and the slash picture its line gets when cut.
#include <array>
#include <functional>
#include <vector>

#include "platform/Geometry.h"

namespace tesk {

class IaiBoardLayout {
public:
    static constexpr int MinColours = 2, MaxColours = 5;
    // Redraws of one colour before it takes its fallback place.
    static constexpr int m_iMaxTrial = 15;
    // Place 4 on a five-colour board: the centre top on the left side, the centre bottom on the right.
    static constexpr int CentrePlace = 4;
    static constexpr double LeftX = 106, RightX = 533, CentreX = 320;

    // A uniform number in [0, 1).
    using Draw = std::function<double()>;

    struct Placement {
        int leftPlace = -1, rightPlace = -1;
        int leftNumber = -1, rightNumber = -1;  // 0-4 on the left, 5-9 on the right
        Point left, right;
        int effectType = 0;  // iai_slash_0<type>
    };

    // Row heights (a five-colour board has four rows and the centre places). On the ordinary
    // layout rows drop by the caption's height `naviPos` (a third of it with four colours).
    static std::vector<double> rowHeights(int colours, int naviPos);
    // On iOS the rows hang from the clock caption's bottom instead.
    static std::vector<double> rowHeightsFrom(int colours, double firstRowY);

    // One board of `colours` (2 to 5; others are taken as the nearer of them), by colour number.
    IaiBoardLayout(int colours, std::vector<double> rows, Draw draw);
    void ObjectSelect();

    int colours() const { return colours_; }
    const std::vector<double>& m_aPosY() const { return rows_; }
    const Placement& placement(int colour) const { return placements_[colour]; }

    // Whether a five-colour pair of places would run its line along a centre place's row.
    static bool excluded(int leftPlace, int rightPlace);
    // The slash type of a line between position numbers l (left) and r (right).
    static int SetEffectNum(int leftNumber, int rightNumber);
    // Where the enemy of a line that starts at a position number comes in (9 counts as 4).
    static Point enemyStart(int number);

    using Side = std::array<int, MaxColours>;  // place per colour number, -1 while none
    // A five-colour board whose purple pair runs along a centre row trades one of purple's places
    // with the colour on place 1 of that side.
    static void RepairPurple(Side& left, Side& right);

private:

    int drawOver(int k) const;
    // Draws over 0..k until `fits`; after m_iMaxTrial rejections the lowest place that fits.
    int redraw(int k, const std::function<bool(int)>& fits) const;
    static bool takenOn(const Side& side, int place);
    static int leftOver(const Side& side, int places);

    void ObjectArrangeTwo();
    void ObjectArrangeThree();
    void ObjectArrangeFour();
    void ObjectArrangeFive();
    void ArrangeSide(Side& side, const std::vector<int>& drawnOrder, int places);
    void RightPassFive();
    void SetEnemyPos(int colour);
    void SetObjectPos(int colour);

    int colours_;
    std::vector<double> rows_;
    Draw draw_;
    Side left_{}, right_{};
    std::array<Placement, MaxColours> placements_{};
};

}  // namespace tesk
