// The iai game: strokes that join pairs (and those that do not), the board's clear with its cut-in,
// slashes and flung enemies, the next board, pause, time-up and the game's end.
#include <gtest/gtest.h>

#include <set>

#include "IaiFixture.h"
#include "core/events/PauseEvents.h"
#include "core/trophy/TrophyParam.h"

namespace tesk::testing {
namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class IaiTest : public Iai {};

TEST_F(IaiTest, AStrokeFromAnObjectToItsPartnerJoinsThePairWithALineInItsColour) {
    // The default table gives level 0 two colours, so one join leaves the board open and red can
    // still be joined below.
    begin();
    openAndLift();
    join(Blue);
    EXPECT_TRUE(game->joined(Blue));
    EXPECT_FALSE(game->joined(Red));
    ASSERT_EQ(game->joins().size(), 1u);
    EXPECT_EQ(game->joins()[0].colour, Blue);
    EXPECT_EQ(game->joins()[0].number, game->placement(Blue).leftNumber) << "the stroke began on the left object";
    EXPECT_EQ(timesPlayed(SoundParam::SOUND_SE_NUM_RENDA_SCCESS), 1);
    EXPECT_TRUE(holdsHighlight(Blue, 0));
    EXPECT_TRUE(holdsHighlight(Blue, 1));
    // The two drawings are separate: a finished join adds one item to the joined lines, and the
    // line that followed the finger is wiped.
    ASSERT_EQ(game->joinedLines().graphics.items().size(), 1u);
    EXPECT_EQ(game->joinedLines().graphics.items()[0].stroke->color, 0x0B88FFu);
    EXPECT_TRUE(game->drawingLine().graphics.items().empty());

    // From the right object, the join names the right object's number.
    stroke(at(Red, 1), {at(Red, 0)});
    ASSERT_EQ(game->joins().size(), 2u);
    // The number tells where the stroke began, not just which pair it joined. The clear uses it
    // later: a number of 5 or more is the right-hand column and turns the enemy round.
    EXPECT_EQ(game->joins()[1].number, game->placement(Red).rightNumber);
}

TEST_F(IaiTest, StrokesThatDoNotEndOnThePartnerJoinNothingAndLoseTheirHighlightAtTheLift) {
    // Three colours already on level 0, because the default first board has no yellow.
    begin({3, 3, 3, 3, 3, 3});
    openAndLift();
    // Ends on another colour.
    press(at(Red, 0));
    // A small move and a tick before the finger travels on, so the game sees it over the first
    // object and takes that as the start of the stroke.
    move({at(Red, 0).x + 2, at(Red, 0).y});
    ticks(1);
    move(at(Blue, 1));
    ticks(1);
    // The highlight stays with the object the stroke began on while the finger is over another
    // colour; only the lift takes it away.
    EXPECT_TRUE(holdsHighlight(Red, 0));
    EXPECT_FALSE(game->drawingLine().graphics.items().empty()) << "the line follows the finger";
    release(at(Blue, 1));
    ticks(1);
    EXPECT_FALSE(game->joined(Red));
    EXPECT_FALSE(game->joined(Blue));
    EXPECT_FALSE(holdsHighlight(Red, 0));
    EXPECT_TRUE(game->drawingLine().graphics.items().empty());
    // Begun off every object.
    stroke({320, 60}, {at(Yellow, 1)});
    EXPECT_TRUE(game->joins().empty());
    // The finger passes over the partner between two ticks: only where it stands counts.
    press(at(Red, 0));
    move({at(Red, 0).x + 2, at(Red, 0).y});
    ticks(1);
    move(at(Red, 1));
    // Both moves fall between two ticks and the controller keeps only the latest, so the game
    // finds the finger at 320, 60 and knows nothing of the partner.
    move({320, 60});
    ticks(1);
    release({320, 60});
    ticks(1);
    EXPECT_TRUE(game->joins().empty());
    // A failed stroke costs nothing: the colour joins on the next try.
    join(Red);
    EXPECT_TRUE(game->joined(Red));
}

TEST_F(IaiTest, AStrokeMayCrossObjectsOfOtherColoursOnItsWay) {
    begin({3, 3, 3, 3, 3, 3});
    openAndLift();
    // The way includes both blue objects, yet blue is not joined: the colour is settled by the
    // object where the stroke began, and other objects are passed over.
    stroke(at(Red, 0), {at(Blue, 0), at(Yellow, 1), at(Blue, 1), at(Red, 1)});
    EXPECT_TRUE(game->joined(Red));
    EXPECT_FALSE(game->joined(Blue));
    EXPECT_FALSE(game->joined(Yellow));
    // A joined colour starts no second stroke.
    stroke(at(Red, 1), {at(Red, 0)});
    // A second entry here would bring a second slash and enemy for the same line, since the clear
    // works through the joins one by one.
    EXPECT_EQ(game->joins().size(), 1u);
}

TEST_F(IaiTest, TheFingerMustLiftOnceBeforeTheFirstStrokeAndAPressDuringTheAppearanceNeverDraws) {
    begin();
    // Waits for the board without openAndLift, which would send the very release this test has to
    // leave out.
    ASSERT_TRUE(tickUntil([&] { return game->boardOpen(); }, 200));
    // Never lifted since the game began: the press that closed the title cut-in.
    stroke(at(Red, 0), {at(Red, 1)});
    EXPECT_FALSE(game->joined(Red));
    // That release was the lift; a stroke now joins.
    join(Red);
    EXPECT_TRUE(game->joined(Red));

    // The next board: a press while it comes up, held until it opens.
    join(Blue);
    // Blue was the second and last pair, so the board clears. The level goes up before the new
    // board opens, which gives a moment in which a press comes too early.
    ASSERT_TRUE(tickUntil([&] { return game->level() == 1; }, 300));
    ASSERT_FALSE(game->boardOpen());
    press(at(Red, 0));
    ASSERT_TRUE(tickUntil([&] { return game->boardOpen(); }, 200));
    // The finger has stayed down since before the opening. The board is open now, but moving to
    // the partner must neither join nor draw; only the lift below makes the next press count.
    move({at(Red, 0).x + 2, at(Red, 0).y});
    ticks(1);
    move(at(Red, 1));
    ticks(2);
    EXPECT_FALSE(game->joined(Red));
    EXPECT_TRUE(game->drawingLine().graphics.items().empty());
    release(at(Red, 1));
    ticks(1);
    join(Red);
    EXPECT_TRUE(game->joined(Red));
}

// A stroke that passes where the last one ended goes on: the finger has moved by its own travel.
TEST_F(IaiTest, AStrokeThatPassesWhereTheLastOneEndedStillJoins) {
    begin({3, 3, 3, 3, 3, 3});
    openAndLift();
    Point parked{320, 60};
    stroke(at(Red, 0), {parked});
    ASSERT_FALSE(game->joined(Red));
    // The first move after the start goes to exactly the point where the previous stroke was
    // released, so a comparison with that old position would wrongly find no movement.
    stroke(at(Blue, 0), {parked, at(Blue, 1)});
    EXPECT_TRUE(game->joined(Blue));
}

TEST_F(IaiTest, AClearedBoardFlingsAnEnemyPerLineAndAddsItsScoreAndTheNextBoardIsOneLevelUp) {
    begin({2, 3, 4, 5, 5, 5}, 1000);
    openAndLift();
    joinAll();
    EXPECT_TRUE(game->clearing());
    auto cutin = game->getChildByName("cutin");
    ASSERT_NE(cutin, nullptr);
    EXPECT_TRUE(cutin->visible);
    EXPECT_EQ(cutin->x, 320);
    EXPECT_EQ(cutin->y, 490);
    EXPECT_EQ(game->ScoreGetter(), 1000) << "the board score comes when the cut-in ends";
    // Read when the clear begins and compared once the next level is reached, with the cut-in, the
    // slashes and the delay in between.
    int clockAtClear = game->timeLeft();
    ASSERT_TRUE(tickUntil([&] { return !cutin->visible; }, 100));
    // Level 0 is worth 100 in the fixture's table, so 1000 becomes 1100 in the game and in the
    // global score alike.
    EXPECT_EQ(game->ScoreGetter(), 1100);
    EXPECT_EQ(Global::G_NOW_SOCRE, 1100);
    // A copy, so that the lines of this board remain at hand while the game goes on towards the
    // next.
    auto lines = game->joins();
    ASSERT_TRUE(tickUntil([&] { return game->KillGetter() == 2; }, 60));
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // Enemies are numbered by the order of the joins and not by colour, so index k belongs to
        // the same line in both lists.
        auto enemy = game->enemy(static_cast<int>(k));
        EXPECT_TRUE(enemy->visible);
        EXPECT_EQ(enemy->scaleX, lines[k].number >= 5 ? -1 : 1) << "an enemy from the right-hand column faces left";
    }
    ASSERT_TRUE(tickUntil([&] { return game->level() == 1; }, 100));
    EXPECT_EQ(game->colours(), 3);
    EXPECT_EQ(game->timeLeft(), clockAtClear) << "the clock stands through the clear";
    ASSERT_TRUE(tickUntil([&] { return game->boardOpen(); }, 200));
    // Thirty frames are the one second an enemy has to fly off.
    ticks(30);
    for (int k = 0; k < 2; ++k) EXPECT_FALSE(game->enemy(k)->visible) << "flung off within its second";
}

TEST_F(IaiTest, FiveSlashesStartOnTheirTicksWhateverOrderThePairsWereJoinedIn) {
    begin({5, 5, 5, 5, 5, 5});
    openAndLift();
    // An order that matches neither the colour numbers nor their reverse, so slashes started by
    // colour would show up in the result.
    for (int c : {Purple, Green, Red, Yellow, Blue}) join(c);
    auto cutin = game->getChildByName("cutin");
    ASSERT_TRUE(tickUntil([&] { return !cutin->visible; }, 100));
    std::vector<int> startTicks;
    std::vector<int> colours;
    std::set<const DisplayObject*> seen;
    for (int tick = 1; tick <= 10; ++tick) {
        ticks(1);
        for (int c = 0; c < 5; ++c) {
            auto effect = game->effect(c);
            // An effect counts from the first tick on which it hangs on the game. The set
            // remembers it, so one that stays for several ticks is recorded once.
            if (effect && effect->parent() == game.get() && seen.insert(effect.get()).second) {
                startTicks.push_back(tick);
                colours.push_back(c);
            }
        }
    }
    // Ticks are counted from the moment the cut-in is hidden. All five differ, so the order
    // recorded is the true order of the starts even though the inner loop goes by colour.
    EXPECT_EQ(startTicks, (std::vector<int>{2, 4, 5, 6, 8}));
    EXPECT_EQ(colours, (std::vector<int>{Purple, Green, Red, Yellow, Blue}));
    EXPECT_EQ(timesPlayed(SoundParam::SOUND_SE_NUM_ENMSLASH_2), 5);
}

TEST_F(IaiTest, EachSlashFollowsTheSlopeOfItsLine) {
    for (int seed = 1; seed <= 12; ++seed) {
        // Seeded before the game is built, so each round gets another repeatable layout and the
        // seed in the message identifies it.
        rt->random().seed(static_cast<std::uint64_t>(seed));
        begin({5, 5, 5, 5, 5, 5});
        openAndLift();
        joinAll();
        auto cutin = game->getChildByName("cutin");
        ASSERT_TRUE(tickUntil([&] { return !cutin->visible; }, 100));
        // The last of five slashes starts on the eighth tick, so by now every effect has been
        // placed.
        ticks(8);
        for (int c = 0; c < 5; ++c) {
            const auto& place = game->placement(c);
            const auto& effect = *game->effect(c);
            EXPECT_EQ(effect.x, (place.left.x + place.right.x) / 2);
            EXPECT_EQ(effect.y, (place.left.y + place.right.y) / 2);
            // Turns position numbers into rows: the top centre, 4, is row 0 and the bottom centre,
            // 9, is row 3. Right numbers lose 5, so 7 is row 2.
            int l = place.leftNumber == 4 ? 0 : place.leftNumber;
            int r = place.rightNumber == 9 ? 3 : place.rightNumber - 5;
            // Level and vertical cuts are not mirrored. For the others the product of the scales
            // gives the slope: left row 0 to right number 6 is row 0 to row 1, falling, so -1; the
            // reverse rises and gives 1.
            if (place.effectType == 0 || place.effectType == 7) EXPECT_EQ(effect.scaleY, 1) << "seed " << seed;
            else if (l > r) EXPECT_EQ(effect.scaleX * effect.scaleY, 1) << "rising, seed " << seed;
            else EXPECT_EQ(effect.scaleX * effect.scaleY, -1) << "falling, seed " << seed;
        }
        // Takes the old game off so that the next seed starts on a host with no game running.
        host->removeChild(*game);
    }
}

TEST_F(IaiTest, FromLevelFiveEveryBoardIsOfLevelFiveAndTwentyKillsEarnTheTrophy) {
    begin({2, 3, 4, 5, 5, 5});
    openAndLift();
    std::vector<int> coloursSeen;
    for (int board = 0; board < 7; ++board) {
        // Waits until the board is open and the clear is over, so that joinAll draws on the new
        // board and not on the one being removed.
        ASSERT_TRUE(tickUntil([&] { return game->boardOpen() && !game->clearing(); }, 300)) << board;
        coloursSeen.push_back(game->colours());
        // Boards 5 and 6 both report level 5: the level stops there, as the table has no further
        // colour row.
        EXPECT_EQ(game->level(), std::min(board, 5));
        joinAll();
    }
    EXPECT_EQ(coloursSeen, (std::vector<int>{2, 3, 4, 5, 5, 5, 5}));
    ASSERT_TRUE(tickUntil([&] { return game->ended(); }, 600));
    // One kill for each line of the seven boards: 2 + 3 + 4 + 5 + 5 + 5 + 5 = 29. The eighth board
    // stays unjoined until time is up and adds none.
    EXPECT_EQ(game->KillGetter(), 29);
    EXPECT_EQ(TrophyParam::T_SUCCESS_ARR[TrophyParam::T_IAI_20_COMBO], 1);
}

TEST_F(IaiTest, EachClearLeadsToExactlyOneNewBoard) {
    begin({2, 2, 2, 2, 2, 2});
    openAndLift();
    joinAll();
    ASSERT_TRUE(tickUntil([&] { return game->level() == 1 && game->boardOpen(); }, 300));
    // Left alone, the new board stays until time runs out.
    ASSERT_TRUE(tickUntil([&] { return game->ended(); }, 600));
    // Six hundred frames are twenty seconds, more than the clock holds. A second board call left
    // over from the clear would have raised the level to 2.
    EXPECT_EQ(game->level(), 1);
}

TEST_F(IaiTest, APauseDuringTheClearDelayRestartsItInFull) {
    begin({2, 2, 2, 2, 2, 2});
    openAndLift();
    joinAll();
    // Twenty frames into the clear the delay is running, which the next check makes sure of;
    // otherwise the pause would test something else.
    ticks(20);
    ASSERT_TRUE(game->clearDelayRunning());
    Global::G_PAUSE_FLAG = true;
    ticks(100);
    EXPECT_EQ(game->level(), 0);
    Global::G_PAUSE_FLAG = false;
    int ticksToBoard = 0;
    // The limit of 200 turns a board that never comes into a failed comparison and not an endless
    // loop.
    while (game->level() == 0 && ticksToBoard < 200) {
        ticks(1);
        ++ticksToBoard;
    }
    // The resume's frame starts the 1 500 ms (45 frames), then the set-up's own 1 ms delay.
    EXPECT_EQ(ticksToBoard, 1 + 45 + 1);
}

TEST_F(IaiTest, TimeUpEndsTheGameWithTheBandBonusTheDonAndAShakeAndItLeavesAfterItsFinalDelay) {
    begin({2, 2, 2, 2, 2, 2}, 500);
    openAndLift();
    for (int board = 0; board < 3; ++board) {
        ASSERT_TRUE(tickUntil([&] { return game->boardOpen() && !game->clearing(); }, 300));
        // Three boards of two lines give six kills, which lie in the band from 5 to 9.
        joinAll();
    }
    ASSERT_TRUE(tickUntil([&] { return game->boardOpen() && !game->clearing(); }, 300));
    join(Red);  // a board only partly joined at time-up earns nothing
    ASSERT_TRUE(tickUntil([&] { return game->ended(); }, 600));
    EXPECT_EQ(game->KillGetter(), 6);
    // Three boards of 100, 200 and 300, and the 5-9 band's 1 000.
    EXPECT_EQ(game->ScoreGetter(), 500 + 600 + 1000);
    EXPECT_EQ(Global::G_NOW_SOCRE, game->ScoreGetter());
    for (int c = 0; c < 2; ++c) EXPECT_FALSE(game->object(c, 0)->visible);
    EXPECT_TRUE(game->joinedLines().graphics.items().empty());
    std::shared_ptr<MovieClip> donClip;
    // The clip is searched among the host's children because it is placed there and not inside the
    // game. That is also why its removal has to be checked separately below.
    for (auto& child : host->children())
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(child); clip && clip->className() == "mc_combo_don")
            donClip = clip;
    ASSERT_NE(donClip, nullptr);
    EXPECT_EQ(host->getChildIndex(*donClip) + 1, host->getChildIndex(*hero)) << "just below the hero";
    // 2 700 ms after time-up the game leaves its host, and its don clip with it.
    ticks(80);
    EXPECT_TRUE(onHost(*game));
    ticks(2);
    EXPECT_FALSE(onHost(*game));
    // The pointer kept here holds the clip alive after the game has gone, so its empty parent can
    // still be read.
    EXPECT_EQ(donClip->parent(), nullptr);
    EXPECT_EQ(host->currentFrame(), 1) << "a battle host is not sent to start";
    // The shake at time-up moves the host, so its position must be back at the start by the time
    // the game leaves.
    EXPECT_EQ(host->x, 0);
    EXPECT_EQ(host->y, 0);
}

TEST_F(IaiTest, InTrainingTheGameDrawsItsScoreAndSendsTheSceneToStartAtTheEnd) {
    auto score = useTraining();
    begin({2, 2, 2, 2, 2, 2});
    openAndLift();
    joinAll();
    ASSERT_TRUE(tickUntil([&] { return game->level() == 1; }, 300));
    // Seven places filled with zeros. The level-0 board brings 100, and the display shows it as
    // soon as the next level is reached, not only at the end.
    EXPECT_EQ(digitsOf(*score), "0000100");
    // Nine hundred frames are thirty seconds, enough for the rest of the clock and the final delay
    // together.
    ASSERT_TRUE(tickUntil([&] { return !onHost(*game); }, 900));
    EXPECT_EQ(host->currentLabel(), "start");
}

TEST_F(IaiTest, LeavingTrainingRemovesTheGameAtOnceWithoutAnotherRound) {
    useTraining();
    begin();
    openAndLift();
    // Leaves a half-joined board behind, so the game is taken off in the middle of play with its
    // clock running.
    join(Red);
    root->dispatchEvent(PauseEvents::BACK_TITLE, true);
    EXPECT_FALSE(onHost(*game));
    EXPECT_EQ(host->currentFrame(), 1);
    // Cleared after the game has left, so a record found later could only come from something that
    // kept running. The 600 frames outlast the full clock.
    device.clearRecords();
    ticks(600);
    EXPECT_TRUE(device.records().empty());
}

TEST_F(IaiTest, APauseHoldsTheClockAndTheFinalDelayAndResumesThemInFull) {
    begin();
    openAndLift();
    ticks(10);
    Global::G_PAUSE_FLAG = true;
    ticks(1);  // the clock's tick may fall before the frame that sees the pause
    int left = game->timeLeft();
    ticks(60);
    EXPECT_EQ(game->timeLeft(), left);
    Global::G_PAUSE_FLAG = false;
    ASSERT_TRUE(tickUntil([&] { return game->ended(); }, 600));
    // About half of the final delay's 81 frames. The pause that follows is longer than the whole
    // delay, so a delay that ran on would already have removed the game.
    ticks(40);
    Global::G_PAUSE_FLAG = true;
    ticks(200);
    EXPECT_TRUE(onHost(*game));
    Global::G_PAUSE_FLAG = false;
    // If only the rest of the delay were left, some 41 frames would do. The game is still there
    // after 80 and gone two later, which fits a full new delay.
    ticks(80);
    EXPECT_TRUE(onHost(*game)) << "the 2 700 ms start again after the pause";
    ticks(2);
    EXPECT_FALSE(onHost(*game));
}

}  // namespace
}  // namespace tesk::testing
