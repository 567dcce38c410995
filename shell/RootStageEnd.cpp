// The bookkeeping between stages: "loop" after a cleared stage, "continue" after a fall.
#include <algorithm>

#include "core/Global.h"
#include "core/save/SaveDataBynary.h"
#include "core/save/StoryHighScore.h"
#include "core/sound/SoundControl.h"
#include "online/SystemUtility.h"
#include "shell/RootScene.h"

namespace tesk {

namespace {
// The endless stage counter stops here: clearing stage 9999 leaves it at 9999.
constexpr int MaxEndlessStage = 9999;

bool storyOrEndless() {
    return Global::G_MODE_STATE == Global::G_STORY_MODE || Global::G_MODE_STATE == Global::G_ENDLESS_MODE;
}

void nextEndlessStage() { Global::G_ENDLESS_STAGE_NUM = std::min(Global::G_ENDLESS_STAGE_NUM + 1, MaxEndlessStage); }

// In endless mode this also runs before STORY_END, because the story-end clip then sends the root
// straight to STORY without passing through onLoop again.
void perStageResets() {
    Global::G_PATERN_NUM = 0;
    Global::G_CONTINUE_BOSS_LIFE = -1;
    Global::G_MOFFIN_DELETE = false;
    Global::G_MAX_ENEMY = 100;
    Global::G_SKILL_LEVEL = 0;
    Global::G_MAIN_STATE = Global::G_START_MODE;
}

// One step per finished lap: Easy gives Normal and Normal gives Hard. Hard, or a string that
// matches neither, comes back unchanged.
std::string harderThan(const std::string& difficulty) {
    if (difficulty == Global::G_DIFFICULTY_EASY) return Global::G_DIFFICULTY_NORMAL;
    if (difficulty == Global::G_DIFFICULTY_NORMAL) return Global::G_DIFFICULTY_HARD;
    return difficulty;
}

}  // namespace

void RootScene::onLoop() {
    m_sSoundControl->StopBgm();
    Global::G_INIT_BGM_FLAG = false;
    Global::G_GAMEOVER_STATE = -1;
    Global::G_NOW_ENEMY_NUM = 0;
    Global::G_MAX_ENEMY = 100;
    // The resets above hold for every mode; outside story and endless the root stays on its frame.
    if (!storyOrEndless()) return;

    bFlag = false;
    bool endless = Global::G_MODE_STATE == Global::G_ENDLESS_MODE;
    if (!endless) {
        Global::G_ENDLESS_SCORE = 0;
        Global::G_ENDLESS_STAGE_NUM = 0;
        bFlag = takeStoryHighScore();
    }
    // Endless mode leaves bFlag false, so a save happens only when takeStoryHighScore returned
    // true for a story stage.
    if (bFlag) {
        saveData = std::make_shared<SaveDataBynary>();
        saveData->ScoreSave();
    }
    Global::G_SKILL_LEVEL = 0;

    // With 5 here the root goes on to STORY; with 6 the run or lap is over. An endless lap starts
    // again from 1.
    if (Global::G_STORY_EPISODES > 5) {
        if (endless) {
            Global::G_STORY_EPISODES = 1;
            nextEndlessStage();
            Global::G_DIFFICULTY_STRING = harderThan(Global::G_DIFFICULTY_STRING);
            SystemUtility::GcWakeUp();
            perStageResets();
        }
        gotoAndStop(STORY_END);
    } else {
        if (endless) nextEndlessStage();
        SystemUtility::GcWakeUp();
        perStageResets();
        gotoAndStop(STORY);
    }
    SystemUtility::GcWakeUp();
}

// perStageResets is not called, so G_PATERN_NUM and G_CONTINUE_BOSS_LIFE keep their values for the
// continued stage.
void RootScene::onContinue() {
    if (!storyOrEndless()) return;
    Global::G_CONTINUE_NUM -= 1;
    Global::G_MAX_ENEMY = Global::G_NOW_ENEMY_NUM;
    Global::G_SKILL_LEVEL = 0;
    // An integer: the odd half point is dropped.
    Global::G_MIN_SCORE /= 2;
    gotoAndStop(STORY);
}

}  // namespace tesk
