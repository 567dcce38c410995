/*
 * Checks the state shared by the whole game and the events that travel through its scene tree. The
 * globals and parameter tables are static and outlive a test, so the fixture puts them back to
 * their launch values both before and after each one. The table tests fix what a read outside the
 * bounds gives, and the event tests fix which events bubble, what a clone keeps and who hears a
 * dispatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTest.h"
#include "core/events/BtnEvents.h"
#include "core/events/GameEvents.h"
#include "core/events/NetworkEvents.h"
#include "core/events/PauseEvents.h"
#include "core/events/SliderEvent.h"
#include "core/tables/BossParam.h"

namespace tesk::testing {
namespace {

class StateTest : public RuntimeTest {
protected:
    void SetUp() override { resetCoreState(); }
    void TearDown() override { resetCoreState(); }
};

TEST_F(StateTest, InitKeepsTheStageAndItsDesignWidth) {
    Global::init(stage());
    EXPECT_EQ(Global::_stage, &stage());
    EXPECT_EQ(Global::G_STAGE_WIDTH, 640);
}

// Values are first moved off their defaults, so the checks after the reset cannot pass on
// untouched state. G_ENDLESS_STAGE_NUM_RANK_3 and G_MAX_ENEMY are not changed here; for them only
// the launch value is checked.
TEST_F(StateTest, ResetRestoresTheLaunchValues) {
    Global::G_DIFFICULTY_STRING = "Hard";
    Global::G_CONTINUE_NUM = 0;
    Global::G_INIT_SAVE_DATE = 5;
    Global::G_ADMOB_IMAGE_URL = {"https://example.invalid/"};
    Global::G_DEVICE_ID = "abc";
    Global::G_DEBUG_FLAG = false;
    ScoreParam::G_DOUBLE_SLASH = 3;
    // Column 1 of this row holds 2 until the reset, which must bring it back to 0.
    OtherParam::COMBO_IAI_PARAM_ARR.setRow(2, {1, 2, 3});
    TrophyParam::T_SUCCESS_ARR.set(4, 1);
    resetCoreState();
    EXPECT_EQ(Global::G_DIFFICULTY_STRING, "Normal");
    EXPECT_EQ(Global::G_CONTINUE_NUM, 2);
    EXPECT_FALSE(Global::G_INIT_SAVE_DATE);
    EXPECT_TRUE(Global::G_ADMOB_IMAGE_URL.empty());
    EXPECT_EQ(Global::G_DEVICE_ID, "");
    EXPECT_TRUE(Global::G_DEBUG_FLAG);
    EXPECT_EQ(Global::G_ENDLESS_STAGE_NUM_RANK_3, 1);
    EXPECT_EQ(Global::G_MAX_ENEMY, 100);
    EXPECT_EQ(ScoreParam::G_DOUBLE_SLASH, 100);
    EXPECT_EQ(OtherParam::COMBO_IAI_PARAM_ARR.at(2, 1), 0);
    EXPECT_EQ(TrophyParam::T_SUCCESS_ARR[4], 0);
}

// The life table has five entries, 0 to 4. A write past the end is ignored and a read on either
// side gives 0, so a wrong index neither fails nor disturbs its neighbours.
TEST_F(StateTest, TablesReadZeroOutsideTheirBounds) {
    EnemyParam::E_EASY_LIFE_ARY.set(4, 30);
    EnemyParam::E_EASY_LIFE_ARY.set(5, 99);  // dropped
    EXPECT_EQ(EnemyParam::E_EASY_LIFE_ARY[4], 30);
    EXPECT_EQ(EnemyParam::E_EASY_LIFE_ARY[5], 0);
    EXPECT_EQ(EnemyParam::E_EASY_LIFE_ARY[-1], 0);
    EXPECT_EQ(ScoreParam::SCORE_BOSS_DEFEAT.at(10, 0), 0);
    EXPECT_EQ(ScoreParam::SCORE_BOSS_DEFEAT.at(5, 3), 0);
}

TEST_F(StateTest, DifficultiesAndBossRecordSizes) {
    EXPECT_EQ(Global::difficultyIndex("Easy"), 0);
    EXPECT_EQ(Global::difficultyIndex("Normal"), 1);
    EXPECT_EQ(Global::difficultyIndex("Hard"), 2);
    // Names are matched by exact case, and an unknown or empty one gives -1, which callers must
    // expect.
    EXPECT_EQ(Global::difficultyIndex("hard"), -1);
    EXPECT_EQ(Global::difficultyIndex(""), -1);
    // Indexed by stage number. Stages 1 to 5 have real record lengths, while 0 and 6 lie outside
    // them and give 1.
    const int sizes[] = {1, 6, 7, 8, 7, 10, 1};
    for (int stage = 0; stage <= 6; ++stage) EXPECT_EQ(BossParam::recordLength(stage), sizes[stage]) << stage;
}

TEST_F(StateTest, EventTypesDefaultsAndClones) {
    EXPECT_TRUE(PauseEvents(PauseEvents::PAUSE).bubbles());
    EXPECT_TRUE(GameEvents(GameEvents::DELETE_EVENT).bubbles());
    EXPECT_TRUE(BtnEvents(BtnEvents::PUSH).bubbles());
    EXPECT_TRUE(NetworkEvents(NetworkEvents::COMP).bubbles());
    EXPECT_FALSE(SliderEvent(SliderEvent::CHANGE).bubbles());
    EXPECT_EQ(SliderEvent(SliderEvent::CHANGE).value, 0);

    // Bubbling is switched off against the default of GameEvents and cancelable is set on, so a
    // clone that fell back on the defaults would be noticed.
    GameEvents quiet(GameEvents::BOSS_FINISH_MOTION_EVENT, false, true);
    auto copy = quiet.clone();
    EXPECT_EQ(copy->type(), "boss_finish_motion_events");
    EXPECT_FALSE(copy->bubbles());
    EXPECT_TRUE(copy->cancelable());
    EXPECT_EQ(std::string(PauseEvents::BACK_TITLE), "bacl_title_events");
}

// The tree is root, then battle, then button and enemy side by side. The pause sent on button
// climbs two levels to the listener on root, while the delete is heard by battle, the very object
// it is sent on.
TEST_F(StateTest, APauseFromDeepInTheSceneReachesTheRootAndADeleteIsHeardOnTheParent) {
    auto root = std::make_shared<Sprite>();
    auto battle = std::make_shared<Sprite>();
    auto button = std::make_shared<Sprite>();
    auto enemy = std::make_shared<Sprite>();
    stage().addChild(root);
    root->addChild(battle);
    battle->addChild(button);
    battle->addChild(enemy);
    std::vector<std::string> heard;
    root->addEventListener(PauseEvents::PAUSE, [&](Event& e) { heard.push_back("root " + e.type()); });
    battle->addEventListener(GameEvents::DELETE_EVENT, [&](Event& e) { heard.push_back("battle " + e.type()); });

    PauseEvents pause(PauseEvents::PAUSE);
    button->dispatchEvent(pause);
    GameEvents gone(GameEvents::DELETE_EVENT);
    battle->removeChild(*enemy);
    battle->dispatchEvent(gone);  // sent on the parent, so the removed enemy does not matter
    EXPECT_EQ(heard, (std::vector<std::string>{"root pause_events", "battle enemy_delete_events"}));
}

}  // namespace
}  // namespace tesk::testing
