// The iai board: every colour gets one place on each side, no place twice, and the position numbers,
// points and slash types that tie its lines to enemies and cuts; the five-colour board's rules and
// its repair of purple's pair.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "combo/IaiBoardLayout.h"
#include "platform/Random.h"

namespace tesk::testing {
namespace {

using Layout = IaiBoardLayout;
// These numbers index placements and the side arrays. Purple has to stay the last, since loops
// over the other colours run up to it.
constexpr int Red = 0, Blue = 1, Yellow = 2, Green = 3, Purple = 4;

// Draws handed out in order; a layout that asks for more than the script holds fails the test.
struct ScriptedDraws {
    // Values in the order the layout asks for them. In the scripts below every colour's left place
    // comes first, then the right places.
    std::vector<double> values;
    std::size_t next = 0;
    Layout::Draw draw() {
        // The function returned holds a pointer to this script, so the script must outlive the
        // layout and stay where it is. Its counter can be read afterwards to see how many draws
        // were used.
        return [this] {
            if (next >= values.size()) {
                // ADD_FAILURE records the failure but does not stop the test, so a number must
                // still be returned; 0.0 lets the layout finish without reading past the end of
                // the script.
                ADD_FAILURE() << "the layout drew more than " << values.size() << " numbers";
                return 0.0;
            }
            return values[next++];
        };
    }
};

// The draw over 0..4 that gives `place`.
double toPlace(int place) { return place == 4 ? 0.9 : place / 4.0; }

// Places every colour before it returns, so callers can read placements at once. The draw may
// refer to a Random or script in the caller, which has to live as long as the board.
Layout boardOf(int colours, Layout::Draw draw) {
    Layout layout(colours, Layout::rowHeights(colours, 89), std::move(draw));
    layout.ObjectSelect();
    return layout;
}

TEST(IaiBoardLayoutTest, EveryColourHasOnePlaceOnEachSideAndNoPlaceIsTakenTwiceOverManySeeds) {
    // Left position number -> its row; right numbers are 5 more.
    const std::map<int, std::vector<int>> numbersOf{
        {2, {0, 3}}, {3, {0, 2, 3}}, {4, {0, 1, 2, 3}}, {5, {0, 1, 2, 3, 4}}};
    for (int colours = 2; colours <= 5; ++colours) {
        // Five colours stand on four rows and a centre place, so places run from 0 to 4 there;
        // with fewer colours each place is a row.
        const int places = colours == 5 ? 5 : colours;
        for (int seed = 1; seed <= 1500; ++seed) {
            // A new generator for each seed, so a failure can be repeated from the seed in its
            // message alone.
            Random random(seed);
            Layout board = boardOf(colours, [&] { return random.next(); });
            std::set<int> lefts, rights;
            for (int c = 0; c < colours; ++c) {
                const auto& p = board.placement(c);
                // The range checks are ASSERTs because the places index the number table just
                // below, and one outside it would read past the vector.
                ASSERT_GE(p.leftPlace, 0) << colours << " colours, seed " << seed << ", colour " << c;
                ASSERT_LT(p.leftPlace, places);
                ASSERT_GE(p.rightPlace, 0) << colours << " colours, seed " << seed << ", colour " << c;
                ASSERT_LT(p.rightPlace, places);
                lefts.insert(p.leftPlace);
                rights.insert(p.rightPlace);
                EXPECT_EQ(p.leftNumber, numbersOf.at(colours)[p.leftPlace]);
                EXPECT_EQ(p.rightNumber, numbersOf.at(colours)[p.rightPlace] + 5);
            }
            // Sets drop duplicates, so a size equal to the number of colours means no place was
            // shared. As all places are in range, each side is then completely filled.
            EXPECT_EQ(lefts.size(), static_cast<std::size_t>(colours)) << colours << " colours, seed " << seed;
            EXPECT_EQ(rights.size(), static_cast<std::size_t>(colours)) << colours << " colours, seed " << seed;
        }
    }
}

TEST(IaiBoardLayoutTest, ObjectsStandInTheirColumnsAtTheirRowsAndTheCentrePlacesAtTopAndBottom) {
    for (int seed = 1; seed <= 300; ++seed) {
        Random random(seed);
        Layout board = boardOf(5, [&] { return random.next(); });
        const auto& rows = board.m_aPosY();
        for (int c = 0; c < 5; ++c) {
            const auto& p = board.placement(c);
            // The same centre place means two different points: on the left side it is the middle
            // of the top row, on the right side the middle of the bottom row. There are only four
            // rows, so it must not be used as a row index.
            if (p.leftPlace == Layout::CentrePlace) EXPECT_EQ(p.left, (Point{320, rows[0]}));
            else EXPECT_EQ(p.left, (Point{106, rows[p.leftPlace]}));
            if (p.rightPlace == Layout::CentrePlace) EXPECT_EQ(p.right, (Point{320, rows[3]}));
            else EXPECT_EQ(p.right, (Point{533, rows[p.rightPlace]}));
        }
    }
}

TEST(IaiBoardLayoutTest, RowsDropByTheCaptionHeightAndByAThirdOfItWithFourColours) {
    // With a caption of 89, two colours stand at 311.5 and 811.5. Four colours add only 89 / 3,
    // about 29.67, which puts their first row at about 252.17.
    struct Case {
        int colours;
        std::vector<double> rows;
    } cases[] = {
        {2, {222.5 + 89, 722.5 + 89}},
        {3, {222.5 + 89, 472.5 + 89, 722.5 + 89}},
        {4, {222.5 + 89 / 3.0, 397.5 + 89 / 3.0, 572.5 + 89 / 3.0, 747.5 + 89 / 3.0}},
        {5, {222.5 + 89, 370.5 + 89, 518.5 + 89, 666.5 + 89}},
    };
    for (const auto& c : cases) {
        auto rows = Layout::rowHeights(c.colours, 89);
        // Stops on a wrong count, because the loop indexes the expected rows by the size of the
        // actual ones.
        ASSERT_EQ(rows.size(), c.rows.size()) << c.colours;
        for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_DOUBLE_EQ(rows[r], c.rows[r]) << c.colours << " row " << r;
    }
    // Here the first row is given and the steps differ from those above: 400 for two colours and
    // 200 for three, against 500 and 250. Five colours keep their step of 148.
    EXPECT_EQ(Layout::rowHeightsFrom(2, 300), (std::vector<double>{300, 700}));
    EXPECT_EQ(Layout::rowHeightsFrom(3, 300), (std::vector<double>{300, 500, 700}));
    EXPECT_EQ(Layout::rowHeightsFrom(5, 300), (std::vector<double>{300, 448, 596, 744}));
}

// Between the columns the type is the number of rows crossed, whether up or down: left 0 to right
// 8 is row 0 to row 3, so 3. With one centre end the top centre counts as row 0, the bottom centre
// as row 3, and 3 is added: left 1 to centre bottom crosses two rows and gives 5.
TEST(IaiBoardLayoutTest, SlashTypesFollowTheRowsTheLineCrosses) {
    struct Case {
        int left, right, type;
        const char* line;
    } cases[] = {
        {0, 5, 0, "level line on row 0"},
        {3, 8, 0, "level line on row 3"},
        {0, 6, 1, "one row down"},
        {2, 5, 2, "two rows up"},
        {0, 8, 3, "three rows"},
        {3, 5, 3, "three rows up"},
        {4, 6, 4, "centre top to right row 1"},
        {4, 8, 6, "centre top to right row 3"},
        {1, 9, 5, "left row 1 to centre bottom"},
        {0, 9, 6, "left row 0 to centre bottom"},
        {4, 9, 7, "centre to centre, the vertical cut"},
    };
    for (const auto& c : cases) EXPECT_EQ(Layout::SetEffectNum(c.left, c.right), c.type) << c.line;
}

TEST(IaiBoardLayoutTest, TwoColoursMakeTwoLevelLinesOrTwoCrossingOnes) {
    std::set<std::pair<int, int>> shapes;
    for (int seed = 1; seed <= 200; ++seed) {
        Random random(seed);
        Layout board = boardOf(2, [&] { return random.next(); });
        // Two colours use position rows 0 and 3 only, so a line is either level, type 0, or
        // crosses three rows, type 3. Each row holds one object a side, so if red's line is level
        // blue's must be as well.
        int redType = board.placement(Red).effectType, blueType = board.placement(Blue).effectType;
        EXPECT_EQ(redType, blueType) << seed;
        EXPECT_TRUE(redType == 0 || redType == 3) << seed;
        shapes.insert({board.placement(Red).leftPlace, board.placement(Red).rightPlace});
    }
    EXPECT_EQ(shapes.size(), 4u) << "red takes each of its four pairs of rows";
}

TEST(IaiBoardLayoutTest, ThreeColoursNumberTheMiddleRowTwoAndSeven) {
    // Left row 0 to right row 1 (numbers 0 and 7) and left row 1 to right row 2 (2 and 8).
    ScriptedDraws draws{{0.0, 0.5, 0.9, 0.5, 0.9, 0.0}};
    // The first three draws put red, blue and yellow on left rows 0, 1 and 2, the next three on
    // right rows 1, 2 and 0. The middle row carries number 2, so red goes from number row 0 to 2,
    // type 2, and blue from 2 to 3, type 1.
    Layout board = boardOf(3, draws.draw());
    EXPECT_EQ(board.placement(Red).leftNumber, 0);
    EXPECT_EQ(board.placement(Red).rightNumber, 7);
    EXPECT_EQ(board.placement(Red).effectType, 2);
    EXPECT_EQ(board.placement(Blue).leftNumber, 2);
    EXPECT_EQ(board.placement(Blue).rightNumber, 8);
    EXPECT_EQ(board.placement(Blue).effectType, 1);
}

TEST(IaiBoardLayoutTest, FiveColoursLeaveOnlyPurpleOrTheColourItTradedWithOnACentreRow) {
    for (int seed = 1; seed <= 3000; ++seed) {
        Random random(seed);
        Layout board = boardOf(5, [&] { return random.next(); });
        const auto& purple = board.placement(Purple);
        // Excluded pairs run along the top or bottom row, where the line would pass through or end
        // on the centre object of that row. Purple must never keep one, whatever was drawn.
        EXPECT_FALSE(Layout::excluded(purple.leftPlace, purple.rightPlace)) << seed;
        int alongARow = 0;
        // The other four may hold such a pair only as a result of the trade. If purple stood on
        // centre top and right 0, it takes right 1 and its partner gets right 0; a partner on left
        // 0 then has both ends of the top row.
        for (int c = 0; c < Purple; ++c) {
            const auto& p = board.placement(c);
            if (!Layout::excluded(p.leftPlace, p.rightPlace)) continue;
            ++alongARow;
            // The trade leaves its partner on a row's two ends, its line through a centre object.
            bool rowEnds = (p.leftPlace == 0 && p.rightPlace == 0) || (p.leftPlace == 3 && p.rightPlace == 3);
            EXPECT_TRUE(rowEnds) << "seed " << seed << ", colour " << c;
        }
        // There is a single trade for a board, so it can leave at most one colour along a row.
        EXPECT_LE(alongARow, 1) << seed;
        if (purple.leftPlace == Layout::CentrePlace && purple.rightPlace == Layout::CentrePlace) {
            EXPECT_EQ(purple.effectType, 7);
        }
    }
}

TEST(IaiBoardLayoutTest, PurpleTradesOnePlaceWithTheColourOnPlaceOneOfThatSide) {
    using Side = Layout::Side;
    // Side arrays hold the place of each colour. In the first case purple has right 3 and red
    // right 1; they swap, so right changes from {1, 2, 4, 0, 3} to {3, 2, 4, 0, 1} and left stays
    // as it was.
    struct Case {
        const char* pair;
        Side left, right;
        Side leftAfter, rightAfter;
    } cases[] = {
        // By colour number: red, blue, yellow, green, purple.
        {"left 3, right 3: trades its right place", {0, 1, 2, 4, 3}, {1, 2, 4, 0, 3}, {0, 1, 2, 4, 3}, {3, 2, 4, 0, 1}},
        {"centre top, right 0: trades its right place", {0, 1, 2, 3, 4}, {2, 3, 1, 4, 0}, {0, 1, 2, 3, 4},
         {2, 3, 0, 4, 1}},
        {"left 0, right 0: trades its left place", {3, 2, 1, 4, 0}, {1, 2, 3, 4, 0}, {3, 2, 0, 4, 1}, {1, 2, 3, 4, 0}},
        {"left 3, centre bottom: trades its left place", {1, 0, 2, 4, 3}, {0, 1, 2, 3, 4}, {3, 0, 2, 4, 1},
         {0, 1, 2, 3, 4}},
        {"centre top, centre bottom: nothing to repair", {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4},
         {0, 1, 2, 3, 4}},
    };
    // Each case is copied because RepairPurple changes the two sides in place. The last case shows
    // that centre to centre is allowed and is left untouched.
    for (auto c : cases) {
        Layout::RepairPurple(c.left, c.right);
        EXPECT_EQ(c.left, c.leftAfter) << c.pair;
        EXPECT_EQ(c.right, c.rightAfter) << c.pair;
        EXPECT_FALSE(Layout::excluded(c.left[Purple], c.right[Purple])) << c.pair;
    }
}

TEST(IaiBoardLayoutTest, ABoardThatPutsPurpleOnBothBottomEndsIsRepaired) {
    // Left: red 0, blue 1, green 2, yellow centre, purple 3. Right: red 1, blue 2, green 0;
    // yellow then takes the free centre bottom and leaves purple on right 3.
    ScriptedDraws draws{{toPlace(0), toPlace(1), toPlace(2), toPlace(4), toPlace(1), toPlace(2), toPlace(0)}};
    // Seven draws are enough for ten places: purple's left place and the right places of yellow
    // and purple follow from what is free.
    Layout board = boardOf(5, draws.draw());
    // Equality shows that those three places took no draw; the script by itself would only catch
    // too many.
    EXPECT_EQ(draws.next, draws.values.size());
    EXPECT_EQ(board.placement(Yellow).rightPlace, 4);
    EXPECT_EQ(board.placement(Purple).leftPlace, 3);
    // The pair left 3 and right 3 runs along the bottom row. Purple swaps its right place with
    // red, which ends up on left 0 and right 3, a line that crosses the board and needs no repair.
    EXPECT_EQ(board.placement(Purple).rightPlace, 1) << "traded with red, which held right 1";
    EXPECT_EQ(board.placement(Red).rightPlace, 3);
}

TEST(IaiBoardLayoutTest, YellowOnLeftThreeWithTheUpperRightRowsTakenTakesBluesPlace) {
    // Left: red 1, blue 2, green 0, yellow 3, purple centre. Right: red 0, blue 1, green 2; yellow
    // may take neither 3 nor 4 and draws in vain.
    std::vector<double> values{toPlace(1), toPlace(2), toPlace(0), toPlace(3), toPlace(0), toPlace(1), toPlace(2)};
    // Right 3 is free but barred to yellow, as it would make a level line through the centre
    // bottom. Repeating that draw uses up every trial and forces the fallback.
    values.insert(values.end(), Layout::m_iMaxTrial, toPlace(3));
    ScriptedDraws draws{values};
    Layout board = boardOf(5, draws.draw());
    // Fixes the number of trials exactly: one fewer would leave a value unread, and one more would
    // fail inside the script.
    EXPECT_EQ(draws.next, draws.values.size());
    // After the last trial yellow takes right 1 from blue, and blue gets the 3 that yellow could
    // not use. From left 2 that is one row down for blue, so the swap makes no new conflict.
    EXPECT_EQ(board.placement(Yellow).rightPlace, 1);
    EXPECT_EQ(board.placement(Blue).rightPlace, 3);
    EXPECT_EQ(board.placement(Purple).rightPlace, 4);
    EXPECT_EQ(board.placement(Purple).effectType, 7) << "centre top to centre bottom";
}

TEST(IaiBoardLayoutTest, GreenWithItsFixedPlacesTakenIsDrawnInstead) {
    // Left: red 0, blue centre, green 2, yellow 1, purple 3. Right: red 4, blue 3 take both places
    // green would keep for purple.
    ScriptedDraws draws{{toPlace(0), toPlace(4), toPlace(2), toPlace(1), toPlace(4), toPlace(3), toPlace(0),
                         toPlace(1)}};
    Layout board = boardOf(5, draws.draw());
    // The last two values of the script are green's 0 and yellow's 1. With red on 4 and blue on 3,
    // only right 2 is left for purple, and left 3 to right 2 is a pair it may keep.
    EXPECT_EQ(board.placement(Green).rightPlace, 0);
    EXPECT_EQ(board.placement(Yellow).rightPlace, 1);
    EXPECT_EQ(board.placement(Purple).rightPlace, 2);
}

TEST(IaiBoardLayoutTest, ARowThatCannotBeDrawnFreeFallsBackToTheLowestFreeRow) {
    // Three colours: red row 0 on both sides, then blue draws row 0 fifteen times.
    std::vector<double> values{0.0};
    // Blue's first side: row 0 is red's, so each of these draws is refused until the trials run
    // out.
    values.insert(values.end(), Layout::m_iMaxTrial, 0.0);
    values.push_back(0.9);  // yellow: row 2 on the left
    values.push_back(0.0);  // red's right row
    // The same again for blue on the right side, where red has just taken row 0.
    values.insert(values.end(), Layout::m_iMaxTrial, 0.0);
    values.push_back(0.9);
    ScriptedDraws draws{values};
    Layout board = boardOf(3, draws.draw());
    // Row 0 is occupied and row 1 is the lowest one free. Yellow still reads its own 0.9 and lands
    // on row 2, which shows that the fallback took no extra value from the script.
    EXPECT_EQ(board.placement(Blue).leftPlace, 1);
    EXPECT_EQ(board.placement(Blue).rightPlace, 1);
    EXPECT_EQ(board.placement(Yellow).leftPlace, 2);
}

// The points are fixed and do not follow the caption height as the rows do. Both centre numbers
// share one point, so the enemy of a centre line starts at the top even when the stroke began at
// the bottom.
TEST(IaiBoardLayoutTest, EnemiesStartAtThePointsOfTheirPositionNumbers) {
    EXPECT_EQ(Layout::enemyStart(0), (Point{106, 63}));
    EXPECT_EQ(Layout::enemyStart(3), (Point{106, 916}));
    EXPECT_EQ(Layout::enemyStart(4), (Point{320, 63}));
    EXPECT_EQ(Layout::enemyStart(7), (Point{533, 590}));
    EXPECT_EQ(Layout::enemyStart(9), Layout::enemyStart(4));
}

}  // namespace
}  // namespace tesk::testing
