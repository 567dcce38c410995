/*
 * Deals each colour a left and a right place on the board, then turns the places into position
 * numbers, points and an effect type. ObjectSelect drives it: it clears both sides, runs the
 * arrangement for the colour count, and fills one placement per colour. A place of -1 means not
 * dealt yet. Only the five-colour board avoids lines that run along the top or bottom, through
 * excluded, RightPassFive and RepairPurple.
 */
#include "combo/IaiBoardLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tesk {

namespace {
enum Colour { Red, Blue, Yellow, Green, Purple };

constexpr double TopRow = 980.0 / 2 - (980.0 / 4 + 980.0 / 8) + 100;  // 222.5

// Position numbers of the left rows; a right row's number is 5 more.
const std::vector<int>& leftNumbers(int colours) {
    static const std::vector<int> two{0, 3}, three{0, 2, 3}, more{0, 1, 2, 3, 4};
    return colours == 2 ? two : colours == 3 ? three : more;
}
}  // namespace

std::vector<double> IaiBoardLayout::rowHeights(int colours, int naviPos) {
    colours = std::clamp(colours, MinColours, MaxColours);
    static const double steps[] = {500, 250, 175, 148};
    double step = steps[colours - MinColours];
    double offset = colours == 4 ? naviPos / 3.0 : naviPos;
    std::vector<double> rows;
    // Five colours still get four rows, because the fifth place on each side is the centre. Three
    // colours with naviPos 30 give 252.5, 502.5 and 752.5.
    for (int r = 0; r < std::min(colours, 4); ++r) rows.push_back(TopRow + r * step + offset);
    return rows;
}

std::vector<double> IaiBoardLayout::rowHeightsFrom(int colours, double firstRowY) {
    colours = std::clamp(colours, MinColours, MaxColours);
    static const double steps[] = {400, 200, 148, 148};
    double step = steps[colours - MinColours];
    std::vector<double> rows;
    // Four colours from 300 give 300, 448, 596 and 744.
    for (int r = 0; r < std::min(colours, 4); ++r) rows.push_back(firstRowY + r * step);
    return rows;
}

IaiBoardLayout::IaiBoardLayout(int colours, std::vector<double> rows, Draw draw)
    : colours_(std::clamp(colours, MinColours, MaxColours)), rows_(std::move(rows)), draw_(std::move(draw)) {
    left_.fill(-1);
    right_.fill(-1);
}

void IaiBoardLayout::ObjectSelect() {
    left_.fill(-1);
    right_.fill(-1);
    switch (colours_) {
        case 2: ObjectArrangeTwo(); break;
        case 3: ObjectArrangeThree(); break;
        case 4: ObjectArrangeFour(); break;
        default: ObjectArrangeFive(); break;
    }
    for (int c = 0; c < colours_; ++c) {
        placements_[c] = {};
        placements_[c].leftPlace = left_[c];
        placements_[c].rightPlace = right_[c];
        // Needs the places set above, and SetEffectNum below needs the numbers this writes.
        SetEnemyPos(c);
        SetObjectPos(c);
        placements_[c].effectType = SetEffectNum(placements_[c].leftNumber, placements_[c].rightNumber);
    }
}

bool IaiBoardLayout::excluded(int leftPlace, int rightPlace) {
    // The left centre stands on the top row and the right centre on the fourth, so these pairs
    // would make a level line along an edge.
    bool alongTop = (leftPlace == 0 || leftPlace == CentrePlace) && rightPlace == 0;
    bool alongBottom = leftPlace == 3 && (rightPlace == 3 || rightPlace == CentrePlace);
    return alongTop || alongBottom;
}

int IaiBoardLayout::SetEffectNum(int l, int r) {
    bool leftCentre = l == 4, rightCentre = r == 9;
    if (leftCentre && rightCentre) return 7;
    if (leftCentre || rightCentre) {
        // The centre counts as the row it stands on: 0 for the left, 8 for the right. Left 4 with
        // right 7 spans two rows and gives 3 + 2 = 5, while a plain left 1 with right 8 gives 2.
        if (leftCentre) l = 0;
        if (rightCentre) r = 8;
        // A centre line always crosses at least one row; the boards never make one that does not.
        return 3 + std::clamp(std::abs(l - (r - 5)), 1, 3);
    }
    return std::clamp(std::abs(l - (r - 5)), 0, 3);
}

Point IaiBoardLayout::enemyStart(int number) {
    static const Point points[] = {{106, 63},  {106, 390}, {106, 590}, {106, 916}, {320, 63},
                                   {533, 63},  {533, 390}, {533, 590}, {533, 916}};
    // Both centre numbers share the one start point at the top.
    if (number == 9) number = 4;
    return points[std::clamp(number, 0, 8)];
}

// Rounds to the nearest place, so the two end places come up half as often as the others. For k =
// 4 a draw below 0.125 gives 0, and one from 0.125 up to 0.375 gives 1.
int IaiBoardLayout::drawOver(int k) const { return static_cast<int>(std::floor(draw_() * k + 0.5)); }

int IaiBoardLayout::redraw(int k, const std::function<bool(int)>& fits) const {
    for (int trial = 0; trial < m_iMaxTrial; ++trial) {
        int place = std::clamp(drawOver(k), 0, k);
        if (fits(place)) return place;
    }
    // After m_iMaxTrial misses the lowest fitting place is taken, so the search ends whatever
    // draw_ returns. The result is -1 only when no place fits.
    for (int place = 0; place <= k; ++place)
        if (fits(place)) return place;
    return -1;
}

bool IaiBoardLayout::takenOn(const Side& side, int place) {
    return std::find(side.begin(), side.end(), place) != side.end();
}

int IaiBoardLayout::leftOver(const Side& side, int places) {
    for (int place = 0; place < places; ++place)
        if (!takenOn(side, place)) return place;
    return -1;
}

void IaiBoardLayout::ArrangeSide(Side& side, const std::vector<int>& drawnOrder, int places) {
    for (int c : drawnOrder) side[c] = redraw(places - 1, [&](int p) { return !takenOn(side, p); });
    // Colours left out of drawnOrder take the lowest place still free.
    for (int c = 0; c < colours_; ++c)
        if (side[c] < 0) side[c] = leftOver(side, places);
}

void IaiBoardLayout::ObjectArrangeTwo() {
    for (Side* side : {&left_, &right_}) ArrangeSide(*side, {Red}, 2);
}

void IaiBoardLayout::ObjectArrangeThree() {
    for (Side* side : {&left_, &right_}) ArrangeSide(*side, {Red, Blue, Yellow}, 3);
}

void IaiBoardLayout::ObjectArrangeFour() {
    for (Side* side : {&left_, &right_}) ArrangeSide(*side, {Red, Blue, Green}, 4);
}

void IaiBoardLayout::ObjectArrangeFive() {
    // The left side must be complete first, since the right pass checks each colour against its
    // left place. Purple is not drawn and gets the last one.
    ArrangeSide(left_, {Red, Blue, Green, Yellow}, 5);
    RightPassFive();
    RepairPurple(left_, right_);
}

void IaiBoardLayout::RightPassFive() {
    auto freeFor = [&](int colour) {
        return [this, colour](int p) { return !takenOn(right_, p) && !excluded(left_[colour], p); };
    };
    // No right place is taken yet, so only the edge rule applies to red.
    right_[Red] = redraw(4, [&](int p) { return !excluded(left_[Red], p); });
    right_[Blue] = redraw(4, freeFor(Blue));

    // Green and yellow first take the places that keep purple's pair off a centre row.
    int yellowLeft = left_[Yellow], purpleLeft = left_[Purple];
    auto isFree = [&](int p) { return !takenOn(right_, p); };
    int green = -1;
    // Purple gets whatever remains, so green takes a place purple must not have: 0 when purple's
    // left is 0 or 4, and 4 or 3 when it is 3. Yellow could not take 0 itself in the first two
    // cases.
    if (yellowLeft == 0 && purpleLeft == 4 && isFree(0)) green = 0;
    else if (yellowLeft == 4 && purpleLeft == 0 && isFree(0)) green = 0;
    else if (yellowLeft != 0 && yellowLeft != 4 && purpleLeft == 3) green = isFree(4) ? 4 : isFree(3) ? 3 : -1;
    // Where none of those places is free green is drawn, so it is never left without a place.
    right_[Green] = green >= 0 ? green : redraw(4, freeFor(Green));

    int yellow = -1;
    if (isFree(0)) {
        if (purpleLeft == 0 || purpleLeft == 4) yellow = 0;
    } else if (isFree(4)) {
        if (purpleLeft == 3) yellow = 4;
    } else if (isFree(3) && purpleLeft == 3) {
        // With purple's left at 3, yellow's at 1, and red and blue on rights 0 and 1, green takes
        // 4, yellow takes 3 and purple is left with 2.
        yellow = 3;
    }
    if (yellow < 0) {
        yellow = redraw(4, freeFor(Yellow));
        if (yellow < 0) {
            // Left 3 with rights 0 to 2 taken: only 3 and 4 are free, and both run along the bottom.
            yellow = right_[Blue];
            // Yellow holds left 3, so blue does not, and right 3 is allowed for blue. Yellow gains
            // blue's old place, one of 0 to 2.
            right_[Blue] = 3;
        }
    }
    right_[Yellow] = yellow;
    right_[Purple] = leftOver(right_, 5);
}

void IaiBoardLayout::RepairPurple(Side& left, Side& right) {
    int l = left[Purple], r = right[Purple];
    if (!excluded(l, r)) return;
    auto holderOf = [](const Side& side, int place) {
        return static_cast<std::size_t>(std::find(side.begin(), side.end(), place) - side.begin());
    };
    // Place 1 is in no excluded pair, so trading for it on either side clears purple's line. The
    // pair (3, 3) trades on the right and becomes (3, 1).
    bool tradeRight = (l == 3 && r == 3) || (l == CentrePlace && r == 0);
    Side& side = tradeRight ? right : left;
    std::size_t holder = holderOf(side, 1);
    if (holder < side.size()) std::swap(side[Purple], side[holder]);
}

void IaiBoardLayout::SetEnemyPos(int colour) {
    const auto& numbers = leftNumbers(colours_);
    Placement& p = placements_[colour];
    // On a three-colour board place 1 is number 2 on the left and 7 on the right.
    p.leftNumber = numbers[p.leftPlace];
    p.rightNumber = numbers[p.rightPlace] + 5;
}

void IaiBoardLayout::SetObjectPos(int colour) {
    Placement& p = placements_[colour];
    // The row is clamped to those given, so rows_ must hold at least one height.
    auto rowY = [&](int row) { return rows_[std::clamp<std::size_t>(row, 0, rows_.size() - 1)]; };
    p.left = p.leftPlace == CentrePlace ? Point{CentreX, rowY(0)} : Point{LeftX, rowY(p.leftPlace)};
    p.right = p.rightPlace == CentrePlace ? Point{CentreX, rowY(3)} : Point{RightX, rowY(p.rightPlace)};
}

}  // namespace tesk
