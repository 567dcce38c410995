// The rengeki game in a host of its own: rows, flicks, queued enemies and levels.
#include <cmath>
#include <map>
#include <set>

#include "RengekiFixture.h"

namespace tesk::testing {
namespace {

// These tests play rows of arrows with simulated touches and check what each flick leads to. A
// right flick queues one enemy entry, the enemy phase then plays the queue and adds kills and
// score, and a row without a miss raises the level before the next row starts. The fixture's waits
// carry a test from one stage to the next, so values are read only after the stage that sets them.
// Tests that need other row lengths change the global parameter table before begin().
TEST_F(Rengeki, AllArrowsRightQueueOneEnemyEachAndRaiseTheLevel) {
    begin(5000);
    ASSERT_EQ(game->rowLength(), 3);
    playRow(3);
    EXPECT_EQ(game->queuedEntries().size(), 3u);
    EXPECT_EQ(timesPlayed(SoundParam::SOUND_SE_NUM_RENDA_SCCESS), 3);
    EXPECT_EQ(timesPlayed(SoundParam::SOUND_SE_NUM_TESK_CUT), 1) << "the row cut-in";
    auto cutin = game->child<MovieClip>("cutin");
    ASSERT_TRUE(cutin);
    EXPECT_TRUE(cutin->visible);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(stripSlot(k)->currentLabel(), "success") << k;
    EXPECT_EQ(game->level(), 0) << "the level rises once the enemies are done";
    ASSERT_TRUE(waitForRow());
    EXPECT_EQ(game->level(), 1);
    EXPECT_EQ(game->KillGetter(), 3);
    // The kills are scored before the level rises, so all three earn level 0's 100 points: 5000 +
    // 300 = 5300.
    EXPECT_EQ(game->ScoreGetter(), 5000 + 3 * 100) << "the score per kill of the level in force";
    EXPECT_EQ(Global::G_NOW_SOCRE, 5300);
    // A kill may play any of three slash sounds, so only their sum is fixed.
    EXPECT_EQ(timesPlayed(SoundParam::SOUND_SE_NUM_ENM_SLASH_1) + timesPlayed(SoundParam::SOUND_SE_NUM_ENMSLASH_2) +
                  timesPlayed(SoundParam::SOUND_SE_NUM_ENMSLASH_3),
              3);
}

TEST_F(Rengeki, AWrongOrLateFlickIsAMissAndTheRowGivesNoLevel) {
    for (bool late : {false, true}) {
        SCOPED_TRACE(late ? "late" : "wrong");
        begin();
        ASSERT_TRUE(waitForNext());
        if (late) {
            tickUntil([&] { return game->nextArrow() == 1; }, 200);
        } else {
            // Straight down belongs to no arrow, so this is wrong whatever the row holds.
            flick(180);
        }
        EXPECT_EQ(game->nextArrow(), 1);
        EXPECT_EQ(stripSlot(0)->currentLabel(), "miss");
        EXPECT_EQ(game->arrow(0)->currentLabel(), "miss");
        EXPECT_EQ(timesPlayed(SoundParam::SOUND_SE_NUM_DAMAGE_1), 1) << "the arrow drops";
        if (!late) {
            EXPECT_EQ(game->cursor()->currentLabel(), "input");
        }
        // The other two arrows are hit, which gives 2 kills but no level: a single miss spoils the
        // row for that.
        playRow(2);
        EXPECT_FALSE(game->child<MovieClip>("cutin")) << "no row cut-in";
        ASSERT_TRUE(waitForRow());
        EXPECT_EQ(game->level(), 0);
        EXPECT_EQ(game->KillGetter(), 2);
        host->removeChild(*game);
        // The sound counts are totals, so the second pass would find the first one's drop sound as
        // well without this.
        device.clearRecords();
    }
}

TEST_F(Rengeki, EnemiesComeInFlickOrderFromTheSideTheirArrowPointedTo) {
    begin();
    playRow(3);
    std::vector<int> entries = game->queuedEntries();
    std::vector<int> types;
    for (int k = 0; k < 3; ++k) types.push_back(game->arrowType(k));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(entries[k], F::Directions[types[k]].entry);
    // Where each enemy stands on the tick it is released, and where its knock-off takes it.
    std::map<int, Point> released, last;
    // The callback serves as a recorder on each tick: `released` keeps the first visible position,
    // while `last` is overwritten until the end. The phase has not begun at the first call, so the
    // stop condition also asks for three released enemies; otherwise it would end at once.
    tickUntil([&] {
        for (int k = 0; k < 3; ++k) {
            auto e = game->enemy(k);
            if (e->visible && !released.count(k)) released[k] = {e->x, e->y};
            if (released.count(k)) last[k] = {e->x, e->y};
        }
        return !game->enemyPhase() && released.size() == 3;
    }, 300);
    ASSERT_EQ(released.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // A positive scaleX marks an enemy of the left side. Entry 2 comes from above and may face
        // either way, so its side is taken from the enemy and not from the entry.
        double side = game->enemy(k)->scaleX > 0 ? -1 : +1;
        switch (entries[k]) {
            case 0: EXPECT_LT(released[k].x, 0); EXPECT_EQ(side, -1); break;
            case 4: EXPECT_GT(released[k].x, 640); EXPECT_EQ(side, +1); break;
            case 2: EXPECT_LT(released[k].y, 0); break;
            default: ADD_FAILURE() << "entry " << entries[k] << " before hard mode";
        }
        EXPECT_EQ(last[k].x, side < 0 ? -200 : 900) << "knocked off to its own side";
        EXPECT_FALSE(game->enemy(k)->visible);
    }
}

TEST_F(Rengeki, EnemiesComeTenFramesApartTheFirstOnThePhasesEleventhTick) {
    begin();
    playRow(3);
    std::vector<long long> at;
    tickUntil([&] {
        if (game->enemyPhase() && at.empty()) at.push_back(rt->frame());
        // An enemy is noted only when all before it have been, so at[k + 1] belongs to enemy k and
        // at[0] is the start of the phase. The enemies are due 11, 21 and 31 frames after it.
        for (int k = 0; k < 3; ++k)
            if (game->enemy(k)->visible && static_cast<int>(at.size()) == k + 1) at.push_back(rt->frame());
        return at.size() == 4;
    }, 200);
    ASSERT_EQ(at.size(), 4u);
    EXPECT_EQ(at[1] - at[0], 11);
    EXPECT_EQ(at[2] - at[1], 10);
    EXPECT_EQ(at[3] - at[2], 10);
}

TEST_F(Rengeki, APressCountsOnlyOnceAMoveIsRecordedAndItsFirstTickInReachJudgesNothing) {
    begin();
    ASSERT_TRUE(waitForNext());
    Point p = cursor();
    press(p);
    ticks(3);
    move({p.x + 60, p.y});  // a flick right; the press was taken only now
    ticks(1);
    EXPECT_EQ(game->nextArrow(), 0) << "the press's first tick in reach judges nothing";
    // The second move gives the next tick something to judge. The arrow need not point right,
    // since nextArrow() moves on after a miss as well as after a hit.
    move({p.x + 61, p.y});
    ticks(1);
    EXPECT_EQ(game->nextArrow(), 1);
}

TEST_F(Rengeki, AMoveShorterThanTenPixelsJudgesNothingAndOnePressJudgesOnce) {
    begin();
    ASSERT_TRUE(waitForNext());
    Point p = cursor();
    press(p);
    move({p.x + 1, p.y});
    ticks(2);
    move({p.x + 9, p.y});
    ticks(2);
    // This point is about 8.5 px from the press in a straight line, though its two parts add up to
    // 12, so a limit on their sum would judge it.
    move({p.x + 6, p.y - 6});
    ticks(2);
    EXPECT_EQ(game->nextArrow(), 0) << "under 10 px";
    int type = game->arrowType(0);
    Point d = toward(angleOf(type), 40);
    move({p.x + d.x, p.y + d.y});
    ticks(1);
    EXPECT_EQ(game->nextArrow(), 1);
    // The finger stays down while the next arrows come: none of them is judged.
    for (int i = 0; i < 200 && game->arrowsLeft() > 0; ++i) {
        // Points in the right direction for whichever arrow is next, so a second judgement would
        // queue another entry. The changing length, 60 to 66 px, makes every tick a new move.
        Point e = toward(angleOf(game->arrowType(game->nextArrow())), 60 + i % 7);
        move({p.x + e.x, p.y + e.y});
        ticks(1);
    }
    EXPECT_EQ(game->queuedEntries().size(), 1u);
}

TEST_F(Rengeki, APressAndItsReleaseInOneTickAreLost) {
    begin();
    ASSERT_TRUE(waitForNext());
    Point p = cursor();
    press(p);
    move({p.x + 1, p.y});
    ticks(1);
    // The one tick before this release only took the press in, so no judgement has been made.
    release(p);
    ticks(1);
    // Press and release within one tick, then a move: no finger is down.
    press(p);
    release(p);
    move({p.x + 40, p.y});
    ticks(3);
    EXPECT_EQ(game->nextArrow(), 0);
}

TEST_F(Rengeki, AMoveOfAnEarlierStrokeIsNotTakenForTheNextPress) {
    begin();
    // Stops with the arrow up to 300 px away, which leaves time to finish the stroke before it
    // comes within reach.
    ASSERT_TRUE(waitForNext(300));
    // A stroke out of reach that never flicks, ending far to the left.
    Point p = cursor();
    press({p.x, p.y + 200});
    move({p.x - 200, p.y + 200});
    ticks(1);
    release({p.x - 200, p.y + 200});
    ticks(1);
    ASSERT_TRUE(waitForNext());
    // If the old stroke's last point were kept, it would lie 200 px to the left of this press, far
    // over the 10 px limit, and would be judged as a flick to the left.
    press(p);  // held still: no flick at all
    ticks(5);
    EXPECT_EQ(game->nextArrow(), 0);
    EXPECT_EQ(game->cursor()->currentLabel(), "ok");
}

TEST_F(Rengeki, APerfectRowAtTheTopLevelGivesTheCutInAndNoLevelUp) {
    setRengekiTable(1);
    begin();
    int rows = 0;
    while (game->level() < 7 && rows < 12) {
        // An ASSERT inside a helper returns only from that helper, so the macro is needed to stop
        // the test here as well. The limit of 12 rows ends the loop if levels stop rising.
        ASSERT_NO_FATAL_FAILURE(playRow(game->rowLength()));
        ASSERT_TRUE(waitForRow()) << rows << " time " << game->timeLeft() << " level " << game->level() << " left "
                                  << game->arrowsLeft() << " enemies " << game->enemyPhase() << " end " << game->ending();
        ++rows;
    }
    ASSERT_EQ(game->level(), 7) << "reached after " << rows << " rows";
    EXPECT_TRUE(game->hardMode());
    EXPECT_EQ(rows, 7);
    // Every perfect row so far has played this sound, so the last row is measured against the
    // count up to here.
    int cutins = timesPlayed(SoundParam::SOUND_SE_NUM_TESK_CUT);
    playRow(game->rowLength());
    ASSERT_TRUE(tickUntil([&] { return game->enemyPhase(); }, 100));
    // A level-up takes effect as the phase ends, so a check of the level before this point would
    // prove nothing.
    ASSERT_TRUE(tickUntil([&] { return !game->enemyPhase(); }, 300));
    EXPECT_EQ(game->level(), 7);
    EXPECT_EQ(timesPlayed(SoundParam::SOUND_SE_NUM_TESK_CUT), cutins + 1);
}

TEST_F(Rengeki, RowsUseUpRightAndLeftBeforeHardModeAndAllSevenDirectionsIn) {
    auto& t = OtherParam::COMBO_RENGEKI_PARAM_ARR;
    // The first value is the row length. Levels 0 to 3 get one arrow, so four flicks reach hard
    // mode, and from level 4 a row has 10 arrows to sample.
    for (int l = 0; l < 8; ++l) t.setRow(l, {l < 4 ? 1 : 10, 0, 10, 10});
    begin();
    std::set<int> easy, hard;
    for (int rows = 0; rows < 4; ++rows) {
        // Read before the flick, while the row's only arrow is still to come.
        easy.insert(game->arrowType(0));
        playRow(1);
        ASSERT_TRUE(waitForRow());
    }
    ASSERT_TRUE(game->hardMode());
    for (int k = 0; k < 10; ++k) hard.insert(game->arrowType(k));
    for (int type : easy) EXPECT_TRUE(type == F::Up || type == F::Right || type == F::Left) << type;
    std::set<int> diagonals = {F::UpRight, F::DownRight, F::DownLeft, F::UpLeft};
    // Easy rows hold no diagonals, so a single one among the ten arrows shows that the wider
    // choice is in use.
    EXPECT_TRUE(std::any_of(hard.begin(), hard.end(), [&](int type) { return diagonals.count(type) > 0; }));
}

TEST_F(Rengeki, ARowLongerThanThePoolsIsCutToTen) {
    auto& t = OtherParam::COMBO_RENGEKI_PARAM_ARR;
    // Asks for 40 arrows at every level, four times what a row can hold; the game must shorten the
    // row itself.
    for (int l = 0; l < 8; ++l) t.setRow(l, {40, 0, 10, 10});
    begin();
    EXPECT_EQ(game->rowLength(), 10);
    EXPECT_EQ(game->arrowsLeft(), 10);
}

}  // namespace
}  // namespace tesk::testing
