// The life gauge with its low-life pulse, the skill gauge with its level-ups, sweep and button.
#include <gtest/gtest.h>

#include <set>

#include "HudTest.h"
#include "core/events/BtnEvents.h"
#include "core/events/GameEvents.h"
#include "core/tables/SoundParam.h"
#include "hud/GameUiBase.h"

namespace tesk::testing {
namespace {

class LifeBarTest : public HudTest {
protected:
    // These tests build the life bar without the facade, so they fix the base line themselves.
    // With 880, the bar is expected at y 922, which is 42 below it.
    void SetUp() override {
        HudTest::SetUp();
        UiParam::UI_BASE_Y = 880;
    }
};

TEST_F(LifeBarTest, TheBarKeepsItsRightEndAndShortensFromTheLeft) {
    mc_life_bar life(*scene);
    auto& bar = *life.bar().bitmap();
    // A scaleX of -1 mirrors the picture, so it runs leftwards from x. That makes 300 the right
    // end, and 272 filled columns reach from 300 back to 28.
    EXPECT_EQ(bar.scaleX, -1);
    EXPECT_DOUBLE_EQ(bar.x, 300);
    EXPECT_DOUBLE_EQ(bar.y, 922);
    EXPECT_EQ(filledColumns(*bar.bitmapData), 272);
    // The value is the number of columns shown, and a negative one such as -5 draws an empty bar
    // like 0. The right edge must stay at 300 in each case.
    for (auto [value, columns] : std::initializer_list<std::pair<int, int>>{{100, 100}, {272, 272}, {0, 0}, {-5, 0}}) {
        life.GaugeSubPos(value);
        EXPECT_EQ(filledColumns(*bar.bitmapData), columns) << value;
        EXPECT_DOUBLE_EQ(bar.getBounds().right(), 300);
    }
}

// Two methods share the pulse: GaugeSubPos starts it at 39 or less but does not stop it, while
// LifeUpChk stops it from 40 upwards. Both sides of the limit are tried for each.
TEST_F(LifeBarTest, ThePulseStartsBelowFortyAndOnlyAPickUpEndsIt) {
    mc_life_bar life(*scene);
    life.GaugeSubPos(40);
    EXPECT_FALSE(life.pulsing());
    life.GaugeSubPos(39);
    EXPECT_TRUE(life.pulsing());
    life.GaugeSubPos(45);  // a redraw above the line leaves it running
    EXPECT_TRUE(life.pulsing());
    life.LifeUpChk(39);
    EXPECT_TRUE(life.pulsing());
    life.LifeUpChk(40);
    EXPECT_FALSE(life.pulsing());
}

TEST_F(LifeBarTest, ThePulseRisesAndFallsInElevenFramesAndRunsThroughAPause) {
    mc_life_bar life(*scene);
    life.GaugeSubPos(10);
    Global::G_PAUSE_FLAG = true;
    std::vector<double> values;
    // values[i] is the pulse after tick i + 1, so the eleven frames up are indices 0 to 10 and the
    // eleven frames down are 11 to 21.
    for (int i = 0; i < 23; ++i) {
        ticks(1);
        values.push_back(life.pulseValue());
    }
    EXPECT_NEAR(values[9], 1.0, 1e-9);   // ten steps of 0.1 come out just short of 1,
    EXPECT_NEAR(values[10], 1.0, 1e-9);  // so the eleventh clamps and turns
    EXPECT_NEAR(values[11], 0.9, 1e-9);
    // The way down mirrors the way up: ten steps of 0.1 from 1 end a hair above 0 at index 20, and
    // the eleventh clamps to exactly 0 and turns. Index 22 is therefore rising again.
    EXPECT_DOUBLE_EQ(values[21], 0);
    EXPECT_NEAR(values[22], 0.1, 1e-9);

    // It stops where it stands and the under-bar keeps its colour; it goes on from there later.
    life.LifeUpChk(50);
    auto kept = life.underBar().bitmap()->bitmapData->getPixel32(100, 10);
    // The pulse stands at about 0.1 and is rising here, so one tick after the restart it should
    // read about 0.2, not start over from 0.
    double at = life.pulseValue();
    ticks(5);
    EXPECT_EQ(life.underBar().bitmap()->bitmapData->getPixel32(100, 10), kept);
    life.GaugeSubPos(20);
    ticks(1);
    EXPECT_NEAR(life.pulseValue(), at + 0.1, 1e-9);
}

TEST_F(LifeBarTest, ThePulseChangesOnlyTheRedOfTheUnderBar) {
    mc_life_bar life(*scene);
    auto& under = *life.underBar().bitmap()->bitmapData;
    auto before = under.getPixel32(100, 10);
    life.GaugeSubPos(10);
    ticks(3);
    auto after = under.getPixel32(100, 10);
    // The shift binds tighter than the mask, so this picks out the red byte. The mask 0xff00ffff
    // on the next line keeps alpha, green and blue, which must be untouched.
    EXPECT_NE(after >> 16 & 0xff, before >> 16 & 0xff);
    EXPECT_EQ(after & 0xff00ffff, before & 0xff00ffff);
}

// Drives the skill bar through the facade, as the game would, and collects the types of the events
// the bar sends out.
class SkillBarTest : public HudTest {
protected:
    std::unique_ptr<GameUiBase> ui;
    std::vector<std::string> heard;
    Listener hear = Listener([this](Event& e) { heard.push_back(e.type()); });

    // Fight mode and the skill flag are set so that a ready technique may be used; tests that need
    // it otherwise change them afterwards. The sound records are cleared last, so played() holds
    // only what the test itself causes.
    void SetUp() override {
        HudTest::SetUp();
        ui = std::make_unique<GameUiBase>(*scene);
        ui->m_mSkilBar->addEventListener(GameEvents::SKILL_UP, hear);
        ui->m_mSkilBar->addEventListener(BtnEvents::PUSH, hear);
        Global::G_MAIN_STATE = Global::G_ENEMY_MODE;
        Global::G_SKILL_FLAG = true;
        ticks(1);
        device.clearRecords();
    }
    mc_skill_bar& bar() { return *ui->m_mSkilBar; }
    mc_skill_btn& button() { return *bar().button(); }
    int fillShown() { return filledColumns(*bar().fill().bitmap()->bitmapData); }
    // The tap goes to the "mc_btn" child inside the button clip, not to the clip itself.
    void press() { tap(*button().getChildByName("mc_btn")); }
};

TEST_F(SkillBarTest, TheFillFollowsTheGaugeButNeverFallsBack) {
    ui->SkillBrnChk(150);
    EXPECT_EQ(fillShown(), 150);
    ui->SkillBrnChk(100);  // below the fill: nothing drawn
    EXPECT_EQ(fillShown(), 150);
    EXPECT_EQ(bar().fillWidth(), 150);
    EXPECT_TRUE(heard.empty());
}

// The bar is full at 272. A gauge of 300 still gives a single level, 271 gives none, and at level
// 3 a full bar neither raises the level nor sends an event.
TEST_F(SkillBarTest, AFullBarRaisesTheLevelOnceACall) {
    struct Case {
        int startLevel, gauge, level;
        bool up;
    };
    const Case cases[] = {{0, 272, 1, true}, {0, 300, 1, true}, {1, 272, 2, true}, {2, 272, 3, true},
                          {3, 272, 3, false}, {0, 271, 0, false}};
    for (auto& c : cases) {
        // Resetter puts the level back to 0, so the case's start level has to be written after it.
        bar().Resetter();
        Global::G_SKILL_LEVEL = c.startLevel;
        heard.clear();
        ui->SkillBrnChk(c.gauge);
        EXPECT_EQ(Global::G_SKILL_LEVEL, c.level) << c.startLevel << " " << c.gauge;
        EXPECT_EQ(heard.size(), c.up ? 1u : 0u);
        if (c.up) {
            EXPECT_EQ(fillShown(), 0);
        }
    }
}

TEST_F(SkillBarTest, ALevelUpAnnouncesItselfOnTheButtonWithTheSkillUpSound) {
    ui->SkillBrnChk(272);
    EXPECT_EQ(played(), std::vector<std::string>{effect(SoundParam::SOUND_SE_NUM_SKILLUP)});
    auto level = button().child<MovieClip>("level_btn");
    auto technique = button().child<MovieClip>("skill_name");
    ASSERT_TRUE(level && technique);
    EXPECT_EQ(level->frameLabel(), "lv1");
    EXPECT_EQ(technique->frameLabel(), "lv1");
    EXPECT_TRUE(technique->visible);
    EXPECT_TRUE(button().isPlaying());

    // Then it loops from "loop" to frame 63 (which jumps back at once) while the level is ready.
    int loop = *button().definition().frameOf("loop");
    // Runs the clip up to its loop. The 2 * LoopEnd ticks that follow cover at least one full
    // turn, whatever frame the loop starts on.
    ticks(mc_skill_btn::LoopEnd - 2);
    std::set<int> seen;
    for (int i = 0; i < 2 * mc_skill_btn::LoopEnd; ++i) {
        ticks(1);
        seen.insert(button().currentFrame());
    }
    EXPECT_EQ(*seen.begin(), loop);
    EXPECT_EQ(*seen.rbegin(), mc_skill_btn::LoopEnd - 1);
    // With the lowest and highest frame known, a count equal to the length of that range proves
    // that no frame in between was skipped.
    EXPECT_EQ(seen.size(), std::size_t(mc_skill_btn::LoopEnd - loop));
    EXPECT_EQ(played().size(), 1u);  // the loop does not pass frame 2 again

    ui->SkillBrnChk(272);
    EXPECT_EQ(level->frameLabel(), "lv2");
    EXPECT_EQ(technique->frameLabel(), "lv2");
}

TEST_F(SkillBarTest, TheSweepRunsDownTheBarInElevenFramesEvenWhilePaused) {
    ui->SkillBrnChk(272);
    auto& sweep = *bar().sweep().bitmap();
    EXPECT_TRUE(sweep.visible);
    Global::G_PAUSE_FLAG = true;
    std::vector<int> widths;
    for (int i = 0; i < 11; ++i) {
        ticks(1);
        widths.push_back(sweep.visible ? filledColumns(*sweep.bitmapData) : -1);
    }
    // The sweep loses 30 columns a tick: 272 - 9 * 30 = 2 after nine ticks, the tenth stops at 0
    // instead of -28, and the eleventh hides it, noted as -1.
    EXPECT_EQ(widths, (std::vector<int>{242, 212, 182, 152, 122, 92, 62, 32, 2, 0, -1}));
    EXPECT_FALSE(bar().sweeping());
}

TEST_F(SkillBarTest, ALevelUpDuringTheSweepShowsItAgainAndLetsItRunOn) {
    ui->SkillBrnChk(272);
    ticks(3);
    ui->SkillBrnChk(272);
    // Three ticks have brought the sweep to 272 - 90 = 182. The second level-up leaves that width
    // alone instead of going back to 272, so the next tick gives 152.
    EXPECT_EQ(bar().sweepWidth(), 182);
    ticks(1);
    EXPECT_EQ(bar().sweepWidth(), 152);
}

TEST_F(SkillBarTest, APressStartsATechniqueOnlyWhenOneIsReadyAndAllowed) {
    press();
    EXPECT_TRUE(heard.empty());  // level 0
    ui->SkillBrnChk(272);
    // The level-up has just put SKILL_UP in the list, so it is emptied before the presses are
    // judged.
    heard.clear();
    Global::G_SKILL_FLAG = false;
    press();
    EXPECT_TRUE(heard.empty());
    Global::G_SKILL_FLAG = true;
    press();
    EXPECT_EQ(heard, std::vector<std::string>{BtnEvents::PUSH});
    // A press that counts also uses up the display: the button rests on frame 1, the technique's
    // name is hidden and the fill is empty.
    EXPECT_EQ(button().currentFrame(), 1);
    EXPECT_FALSE(button().isPlaying());
    EXPECT_FALSE(button().getChildByName("skill_name")->visible);
    EXPECT_EQ(bar().fillWidth(), 0);
}

TEST_F(SkillBarTest, TheButtonStandsStillOutsideTheFightAndPlaysOnWhenItComesBack) {
    ui->SkillBrnChk(272);
    ticks(25);
    Global::G_MAIN_STATE = Global::G_COMBO_MODE;
    Global::G_SKILL_FLAG = true;
    // A gauge of 0 adds no fill; the call is there so that the bar takes in the changed mode.
    ui->SkillBrnChk(0);
    int frozenAt = button().currentFrame();
    ticks(5);
    EXPECT_EQ(button().currentFrame(), frozenAt);

    Global::G_MAIN_STATE = Global::G_BOSS_MODE;
    ui->SkillBrnChk(0);
    ticks(1);
    // One frame past the frozen one shows that the clip resumes where it stood and does not
    // restart.
    EXPECT_EQ(button().currentFrame(), frozenAt + 1);
}

TEST_F(SkillBarTest, AReadyLevelThatMayNotBeUsedHoldsTheButtonOnLoop) {
    ui->SkillBrnChk(272);
    ticks(30);
    Global::G_SKILL_FLAG = false;
    // With the skill flag off, the button is held on "loop" both in the fight and outside it, and
    // three ticks must not move it.
    for (int state : {Global::G_ENEMY_MODE, Global::G_RESULT_MODE}) {
        Global::G_MAIN_STATE = state;
        ui->SkillBrnChk(0);
        ticks(3);
        EXPECT_EQ(button().currentLabel(), "loop");
        EXPECT_EQ(button().currentFrame(), *button().definition().frameOf("loop")) << state;
    }
}

TEST_F(SkillBarTest, ResetterBringsEverythingBackToLevelZero) {
    ui->SkillBrnChk(272);
    ui->SkillBrnChk(200);
    bar().Resetter();
    EXPECT_EQ(Global::G_SKILL_LEVEL, 0);
    EXPECT_EQ(button().currentFrame(), 1);
    EXPECT_EQ(bar().fillWidth(), 0);
    // 50 is below the earlier 200, so it is drawn only because Resetter also cleared the
    // remembered fill; otherwise the rule that the fill never falls back would skip it.
    ui->SkillBrnChk(50);
    EXPECT_EQ(fillShown(), 50);
}

}  // namespace
}  // namespace tesk::testing
