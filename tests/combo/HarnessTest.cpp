// The harness the three combo games share, driven through a small game of its own.
#include <cmath>

#include "ComboTest.h"
#include "battle/PooledEffect.h"
#include "combo/ComboBase.h"
#include "combo/RoundCutin.h"
#include "combo/mc_combo_bonus.h"
#include "combo/mc_combo_cutin.h"
#include "core/events/PauseEvents.h"
#include "core/tables/UiParam.h"
#include "core/trophy/TrophyParam.h"

namespace tesk::testing {
namespace {

// A game with the common pieces and nothing else: the test calls the harness's steps.
class Probe : public ComboBase {
public:
    // The third argument is the name the traces carry: "rengeki" alone in combo_start, and
    // "rengeki 7 1000" in combo_end, where the kills and the score follow it.
    Probe(const std::string& definition, int score) : ComboBase(definition, score, "rengeki") {}
    void init() override {
        // The callback leaves with no label, so a game taken off this way does not move its host
        // to another frame. It captures a bare this and may only run while the probe lives.
        takeHost([this] { leaveHost(nullptr); });
        layoutCommon();
        saveHostPosition();
    }
    using ComboBase::BackShake;
    using ComboBase::clock_;
    using ComboBase::closeCommon;
    using ComboBase::count_;
    using ComboBase::leaveHost;
    using ComboBase::m_iKillCount;
    using ComboBase::scope_;
    using ComboBase::timeOne_;
    using ComboBase::timeTen_;
    using ComboBase::waitDon;
    using ComboBase::zan_;
    using ComboBase::ZanUpdate;
    // Null until closeCommon is given a bonus other than 0, so a test has to check it before it
    // looks at the banner's frame or visibility.
    std::shared_ptr<mc_combo_bonus> banner() const { return bonus_; }
};

class Harness : public ComboTest {
protected:
    // Builds a new, unstarted game on each call. The definition is a function-local static, so
    // define runs once in the process although every fixture and several tests make probes of
    // their own.
    static std::shared_ptr<Probe> probe(int score) {
        static const std::string definition = define("combo_probe", R"({"children": [
            {"name": "navi", "class": "mc_combo_navi"}, {"name": "nokori", "class": "combo_nokori"},
            {"name": "time_ten", "class": "mc_combo_digit"}, {"name": "time_one", "class": "mc_combo_digit"},
            {"name": "count", "class": "mc_combo_count"}, {"name": "zan", "class": "mc_rengeki_zan_anim_160"}]})");
        return std::make_shared<Probe>(definition, score);
    }
    // Built with the fixture, so each test has a fresh game, and left unstarted so that a test can
    // move the host or switch to training before it calls start.
    std::shared_ptr<Probe> game = probe(1000);
    // What the clock shows: its visible digits, and whether the ones digit stands at the centre.
    std::string clockReads() const {
        std::string s;
        // A digit clip shows 0 on frame 1, so the number is the frame less one: tens on frame 2
        // and ones on frame 6 read "15". A hidden tens digit adds nothing, which makes nine read
        // "9" and not "09".
        if (game->timeTen_->visible) s += char('0' + game->timeTen_->currentFrame() - 1);
        s += char('0' + game->timeOne_->currentFrame() - 1);
        return s;
    }
};

// Follows the latch through one press, move and release. Flags stay up until a reset takes them
// down, while positions keep the last value recorded.
TEST_F(Harness, TheLatchKeepsTheLatestEventOfEachKindAndRecordsMovesOnlyAfterAPress) {
    start(game);
    Controller& c = game->controller;
    // Needs isnan because NaN is unequal to itself, so an ordinary equality check could not
    // succeed.
    EXPECT_TRUE(std::isnan(c.m_nMovePosY)) << "no number before the first move";
    move({100, 100});
    EXPECT_FALSE(c.m_bMoveEvent) << "no move is recorded before a press";
    press({10, 20});
    // A second press before any reset overwrites the first: the latch is no queue, and x reads 30,
    // not 10.
    press({30, 40});
    EXPECT_TRUE(c.m_bTouchEvent && c.m_bMoveOK);
    EXPECT_EQ(c.m_nTouchPosX, 30);
    move({50, 60});
    EXPECT_TRUE(c.m_bMoveEvent);
    EXPECT_EQ(c.m_nMovePosY, 60);
    release({55, 65});
    EXPECT_TRUE(c.m_bUpEvent);
    // This reset covers the press and the lift; permission to record moves is withdrawn separately
    // by MoveOkReset. The move to 80 is then ignored, and y still holds the 60 recorded before.
    c.TouchUpReset();
    EXPECT_FALSE(c.m_bTouchEvent || c.m_bUpEvent);
    c.MoveOkReset();
    move({70, 80});
    EXPECT_FALSE(c.m_bMoveEvent) << "no moves until the next press";
    EXPECT_EQ(c.m_nMovePosY, 60);
}

// The controller belongs to the game, which the fixture keeps alive after it has left the host, so
// its flags can still be read here.
TEST_F(Harness, TheLatchHearsNothingOnceTheGameHasLeftItsHost) {
    start(game);
    game->leaveHost(nullptr);
    press({10, 20});
    EXPECT_FALSE(game->controller.m_bTouchEvent);
}

TEST_F(Harness, TheClockReadsFifteenForASecondThenCountsDownToOneCentredDigit) {
    start(game);
    // Taken while both digits show, as the reference for the centred position. The tens digit
    // stands 49.55 to the left, so the middle of the pair is 24.775 left of this x.
    double pairX = game->timeOne_->x;
    EXPECT_EQ(clockReads(), "15");
    EXPECT_NEAR(game->timeTen_->x, pairX - 49.55, 1e-9);
    struct Case {
        int ticks;  // of 100 ms, since the start
        const char* reads;
        bool centred;
    };
    // The display rounds tenths up to whole seconds: after 9 ticks 141 tenths are left and read
    // 15, after 10 ticks 140 read 14. At 91 left it still shows 10, and at 90 the tens digit goes
    // and the ones digit moves to the centre.
    const Case cases[] = {{9, "15", false}, {10, "14", false}, {50, "10", false}, {59, "10", false},
                          {60, "9", true},  {149, "1", true},  {150, "0", true},  {160, "0", true}};
    game->clock_.start();
    int done = 0;
    for (const Case& c : cases) {
        // Three frames make one 100 ms clock tick. The cases count from the start, so only the
        // difference is run: going from 10 to 50 takes 120 frames.
        ticks((c.ticks - done) * 3);
        done = c.ticks;
        // The last case expects -10: this game does not stop its clock at zero, so the counter
        // runs on below it while the display stays at 0.
        EXPECT_EQ(game->clock_.m_iTime, 150 - c.ticks);
        EXPECT_EQ(clockReads(), c.reads) << c.ticks;
        EXPECT_EQ(game->timeOne_->x == pairX - 49.55 / 2, c.centred) << c.ticks;
    }
}

TEST_F(Harness, AStoppedClockStartsAgainWithAWholeTick) {
    start(game);
    game->clock_.start();
    ticks(2);  // two thirds of a tick
    game->clock_.stop();
    ticks(30);
    EXPECT_EQ(game->clock_.m_iTime, 150);
    game->clock_.start();
    // Had the two earlier frames been kept, these two would make four and the clock would already
    // read 149. It takes a third new frame to complete the tick.
    ticks(2);
    EXPECT_EQ(game->clock_.m_iTime, 150) << "the partly run tick is not carried over";
    ticks(1);
    EXPECT_EQ(game->clock_.m_iTime, 149);
}

// BandBonus is static and needs neither host nor started game, hence a plain TEST without the
// fixture.
TEST(ComboBands, TheFirstBandThatHoldsTheKillsGivesTheBonus) {
    // Each pair is the lowest and highest kill count of a band. The 0 that closes the last pair is
    // no upper limit, since 21 kills still earn that band's bonus.
    const ComboBase::Bands bands = {{{0, 4}, {5, 9}, {10, 14}, {15, 19}, {20, 0}}};
    const ComboBase::BandBonuses bonuses = {0, 1000, 3000, 5000, 10000};
    struct Case {
        int kills;
        bool lastInclusive;
        int bonus;
    };
    // The cases stand on the edges of the bands. Without lastInclusive the final band begins above
    // its lower number, so 20 falls between {15, 19} and it and earns 0, while 21 earns 10000;
    // with the flag 20 counts too. A count of -1 fits no band and gives 0.
    for (Case c : {Case{0, false, 0}, Case{4, false, 0}, Case{5, false, 1000}, Case{14, false, 3000},
                   Case{19, false, 5000}, Case{20, false, 0}, Case{20, true, 10000}, Case{21, false, 10000},
                   Case{-1, false, 0}})
        EXPECT_EQ(ComboBase::BandBonus(c.kills, bands, bonuses, c.lastInclusive), c.bonus)
            << c.kills << (c.lastInclusive ? " (last band inclusive)" : "");
    // Seven kills fit both {0, 9} and {5, 9}. The search stops at the first, whose bonus is 0, and
    // never reaches the 1000 of the second, so the order of the table matters.
    const ComboBase::Bands overlapping = {{{0, 9}, {5, 9}, {10, 14}, {15, 19}, {19, 0}}};
    EXPECT_EQ(ComboBase::BandBonus(7, overlapping, bonuses, false), 0) << "the first match wins";
}

TEST_F(Harness, TheBonusBannerShowsFourDigitsAlwaysAndAFifthWhenTheBonusHasOne) {
    struct Case {
        int bonus;
        const char* digits;  // five four three two one; '-' for a hidden place
    };
    // 500 and 7 show the padding with zeros to four places, and 10000 is the smallest bonus that
    // needs the fifth.
    for (Case c : {Case{500, "-0500"}, Case{10000, "10000"}, Case{12345, "12345"}, Case{7, "-0007"}}) {
        // No tick runs before the digits are read, so the constructor alone must have set them and
        // the label of txt.
        mc_combo_bonus banner(c.bonus, "iai");
        auto base = banner.child<Container>("base");
        std::string shown;
        for (const char* place : {"five", "four", "three", "two", "one"}) {
            auto d = base->child<MovieClip>(place);
            shown += d->visible ? char('0' + d->currentFrame() - 1) : '-';
        }
        EXPECT_EQ(shown, c.digits) << c.bonus;
        EXPECT_EQ(base->child<MovieClip>("txt")->currentLabel(), "iai");
    }
}

TEST_F(Harness, TheBonusBannerSoundsOnlyOnItsParentAndStopsHiddenOnFrame33) {
    mc_combo_bonus loose(1000, "rengeki");
    // Puts the parentless banner right on its sound frame, the one place where it could make a
    // noise. As it adds nothing to the count, the single sound expected further down belongs to
    // the placed banner.
    loose.gotoAndStop(mc_combo_bonus::SoundFrame);
    EXPECT_EQ(timesPlayed(SoundParam::SOUND_SE_NUM_START), 0) << "a banner without a parent plays nothing";
    auto placed = std::make_shared<mc_combo_bonus>(1000, "rengeki");
    host->addChild(placed);
    // Runs five frames past the end, so a banner that looped or started over would be caught on
    // another frame or with a second sound.
    ticks(mc_combo_bonus::LastFrame + 5);
    EXPECT_EQ(timesPlayed(SoundParam::SOUND_SE_NUM_START), 1);
    EXPECT_EQ(placed->currentFrame(), mc_combo_bonus::LastFrame);
    EXPECT_FALSE(placed->visible);
    EXPECT_FALSE(placed->isPlaying());
}

TEST_F(Harness, TheTitleCutInLocksTheMenuNamesTheGameAndLeavesOnTheFirstPressAfterFrame33) {
    // The mode value doubles as the frame number of combo_str, which is how the cut-in shows the
    // right game's name. It is set before the cut-in is built, as is the height of the bottom
    // band.
    Global::COMBO_NUM = Global::G_SHINGAN_MODE;
    UiParam::UI_BASE_Y = 884;
    auto cutin = std::make_shared<mc_combo_cutin>();
    host->addChildAt(cutin, host->getChildIndex(*hero) + 1);
    ticks(1);
    EXPECT_TRUE(Global::G_MENU_PUSH_FLAG);
    // Stops one frame short of the waiting frame, so the press that follows is the latest one that
    // must still be ignored.
    tickUntil([&] { return cutin->currentFrame() == mc_combo_cutin::WaitFrame - 1; }, 40);
    press({320, 480});
    release({320, 480});
    ticks(1);
    ASSERT_TRUE(onHost(*cutin)) << "a press before frame 33 does nothing";
    EXPECT_EQ(cutin->currentFrame(), mc_combo_cutin::WaitFrame);
    ticks(10);
    EXPECT_EQ(cutin->currentFrame(), mc_combo_cutin::WaitFrame) << "it waits there";
    EXPECT_EQ(cutin->child<MovieClip>("combo_str")->currentFrame(), Global::G_SHINGAN_MODE);
    auto info = cutin->getChildByName("info");
    EXPECT_TRUE(info->visible);
    EXPECT_NEAR(info->y + info->height(), 884, 1e-9) << "just above the bottom band";
    EXPECT_EQ(timesPlayed(SoundParam::SOUND_SE_NUM_RENDA_SE), 3);
    // No tick follows this press: the cut-in removes itself and unlocks the menu while the press
    // is being handled.
    press({20, 900});
    EXPECT_FALSE(onHost(*cutin));
    EXPECT_FALSE(Global::G_MENU_PUSH_FLAG);
}

TEST_F(Harness, TheTitleCutInPlaysOnThroughAPause) {
    auto cutin = std::make_shared<mc_combo_cutin>();
    host->addChild(cutin);
    // The title cut-in ignores the pause flag, unlike the round cut-in tested at the end, which
    // holds its frame.
    Global::G_PAUSE_FLAG = true;
    ticks(40);
    EXPECT_EQ(cutin->currentFrame(), mc_combo_cutin::WaitFrame);
}

class HarnessEnd : public Harness {
protected:
    std::shared_ptr<PooledEffect> don = ClipRegistry::createAs<PooledEffect>("mc_effect_text");
    // The order matters: the kill count is in place before closeCommon judges the trophy by it,
    // and waitDon has the clip before replay sets it running, so its last frame cannot pass
    // unnoticed.
    void close(int kills, int bonus) {
        start(game);
        game->m_iKillCount = kills;
        game->closeCommon(bonus);
        game->waitDon(don);
        don->replay();
    }
};

TEST_F(HarnessEnd, TheBannerAndTheClosingAnimationsWaitForTheDonClipsLastFrame) {
    // The bonus is handed in ready-made and not looked up from the 12 kills. It joins the score at
    // once, 1000 + 3000 = 4000, long before the banner becomes visible.
    close(12, 3000);
    EXPECT_EQ(game->ScoreGetter(), 4000);
    EXPECT_EQ(Global::G_NOW_SOCRE, 4000);
    ASSERT_TRUE(game->banner());
    EXPECT_FALSE(game->banner()->visible);
    EXPECT_EQ(host->getChildIndex(*don) + 1, host->getChildIndex(*hero)) << "just below the hero";
    EXPECT_EQ(don->x, ComboBase::DonX);
    for (const char* hidden : {"navi", "nokori", "time_one", "time_ten"})
        EXPECT_FALSE(game->getChildByName(hidden)->visible) << hidden;
    EXPECT_FALSE(blackAlpha->visible);
    // Stops on the last frame but one, to show that the banner and the count stay hidden for the
    // clip's whole length.
    tickUntil([&] { return don->currentFrame() == don->totalFrames() - 1; });
    EXPECT_FALSE(game->banner()->visible);
    EXPECT_FALSE(game->count_->visible);
    ticks(2);
    EXPECT_TRUE(game->banner()->visible);
    EXPECT_TRUE(game->banner()->isPlaying());
    EXPECT_EQ(game->count_->currentLabel(), "end");
    EXPECT_EQ(game->zan_->currentLabel(), "end");
    EXPECT_EQ(timesPlayed(SoundParam::SOUND_SE_NUM_DON_SE), 1);
}

TEST_F(HarnessEnd, NoBandNoBannerButTheClosingStillPlays) {
    close(3, 0);
    EXPECT_FALSE(game->banner());
    EXPECT_EQ(game->ScoreGetter(), 1000);
    // With no banner to look at, the end label of zan_ is the sign that the don clip has run out
    // and the closing has begun.
    tickUntil([&] { return game->zan_->currentLabel() == "end"; });
    EXPECT_EQ(game->count_->currentLabel(), "end");
}

TEST_F(HarnessEnd, TwentyKillsEarnTheGamesTrophyNineteenDoNot) {
    for (int kind : {Global::G_RENGEKI_MODE, Global::G_IAI_MODE, Global::G_SHINGAN_MODE})
        for (int kills : {19, 20}) {
            // The trophy array is static and outlives each game, so a trophy won with 20 kills
            // would otherwise still be set for the next mode's 19.
            TrophyParam::reset();
            Global::COMBO_NUM = kind;
            auto other = probe(0);
            start(other);
            other->m_iKillCount = kills;
            other->closeCommon(0);
            // Works only while the modes count up from 1 in the order of their trophies: rengeki's
            // mode adds 0 to the first trophy, and the next two modes add 1 and 2.
            int trophy = TrophyParam::T_RENGEKI_20_COMBO + kind - 1;
            EXPECT_EQ(TrophyParam::T_SUCCESS_ARR[trophy], kills >= 20 ? 1 : 0) << kind << " " << kills;
            other->leaveHost(nullptr);
        }
}

TEST_F(Harness, LeavingTheHostTracesTheGameAndStopsEverythingOfIt) {
    start(game);
    game->m_iKillCount = 7;
    game->clock_.start();
    game->leaveHost(nullptr);
    // Thirty frames are ten clock ticks, so a clock left running would read 140.
    ticks(30);
    EXPECT_EQ(game->clock_.m_iTime, 150);
    EXPECT_EQ(game->scope_.size(), 0u);
    EXPECT_EQ(traced("combo_start"), std::vector<std::string>{"rengeki"});
    EXPECT_EQ(traced("combo_end"), std::vector<std::string>{"rengeki 7 1000"});
}

TEST_F(Harness, AHostThatTakesTheGameOffStopsItToo) {
    start(game);
    game->clock_.start();
    // Here the host drops the game without leaveHost being called by the test. The clock still has
    // to stop, and combo_end has to be traced once, not twice.
    host->removeChild(*game);
    ticks(30);
    EXPECT_EQ(game->clock_.m_iTime, 150);
    EXPECT_EQ(traced("combo_end").size(), 1u);
}

TEST_F(Harness, InTrainingTheBackToTitleEventReachesTheGameAndAFinishedGameSendsTheSceneOn) {
    useTraining();
    start(game);
    root->dispatchEvent(PauseEvents::BACK_TITLE, true);
    EXPECT_FALSE(onHost(*game));
    EXPECT_EQ(host->currentFrame(), 1) << "back to the title does not restart training";
    // The first game has already left its host, so the second half needs a new one. Leaving with
    // "start" moves the training scene to that label, where leaving with nullptr kept it on frame
    // 1.
    auto next = probe(0);
    start(next);
    next->leaveHost("start");
    EXPECT_EQ(host->currentLabel(), "start");
}

TEST_F(Harness, TheHostShakesTenFramesWithinHalfTheFallingAmplitudeThenStandsBack) {
    // An uneven starting position shows that the shake is added to where the host stood and that
    // it returns there, not to 0, 0.
    host->x = 5;
    host->y = -7;
    start(game);
    game->BackShake();
    ticks(1);
    // The bound shrinks with the amplitude and is rounded up: 5 for 10 and 9, 4 for 8 and 7, down
    // to 1 for the last. The tick after the tenth check puts the host back.
    for (int a = 10; a >= 1; --a) {
        EXPECT_LE(std::abs(host->x - 5), std::ceil(a / 2.0)) << a;
        EXPECT_LE(std::abs(host->y + 7), std::ceil(a / 2.0)) << a;
        ticks(1);
    }
    EXPECT_EQ(host->x, 5);
    EXPECT_EQ(host->y, -7);
}

TEST_F(Harness, TheRoundCutInStandsStillThroughAPauseAndRestsHiddenOnItsFirstFrame) {
    start(game);
    RoundCutin cutin(game->scope_);
    int ended = 0;
    cutin.play(*game, 320, 450, [&] { ++ended; });
    ticks(5);
    int at = cutin.clip()->currentFrame();
    Global::G_PAUSE_FLAG = true;
    ticks(10);
    // One more frame is allowed because the clip may advance once before the pause is noticed; ten
    // paused ticks must add no more than that.
    EXPECT_LE(cutin.clip()->currentFrame(), at + 1);
    Global::G_PAUSE_FLAG = false;
    tickUntil([&] { return ended > 0; });
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(cutin.clip()->currentFrame(), 1);
    EXPECT_FALSE(cutin.clip()->visible);
    EXPECT_FALSE(cutin.clip()->isPlaying());
    // The clip stays a child of the game after its run, hidden and stopped, and is not taken off.
    EXPECT_EQ(cutin.clip()->parent(), game.get());
}

}  // namespace
}  // namespace tesk::testing
