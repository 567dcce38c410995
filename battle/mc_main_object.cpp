/*
 * Drives a stage attempt through frame scripts: boot prepares the scene and creates the StoryMain,
 * and each of the three exit frames tears it down and moves the root on. The exits share an order:
 * stop, releaseStory, then leaveFor, with recordRun in between on the way to the title. The host
 * owns t_mcStory, while StoryMain points back at the host, so ObjDelete has to cut that link
 * before either goes away.
 */
#include "battle/mc_main_object.h"

#include "battle/StoryMain.h"
#include "core/Global.h"
#include "core/save/SaveDataBynary.h"
#include "core/save/StoryHighScore.h"
#include "platform/ClipRegistry.h"
#include "platform/Runtime.h"
#include "shell/RootScene.h"

namespace tesk {

// The clip needs a frame for each script up to CONTINUE, and the named children that the battle
// code looks up.
TESK_REGISTER_CLIP(mc_main_object, .minFrames = mc_main_object::CONTINUE,
                   .labels = {{"main", mc_main_object::MAIN, mc_main_object::MAIN}},
                   .children = {{"tesk", 1},
                                {"tesk_target", 1},
                                {"combo", 1},
                                {"dammy", 1},
                                {"cloud", 1},
                                {"black_out", 1},
                                {"black_alpha", 1},
                                {"black_alpha_max", 1}},
                   .minWidth = 640, .minHeight = 960);

namespace {
constexpr double IphoneHeroY = 634, IphoneTargetY = 643, IphoneComboY = 444;

void hide(Container& host, const char* childName) {
    // A missing child is passed over.
    if (auto c = host.getChildByName(childName)) c->visible = false;
}
}  // namespace

mc_main_object::mc_main_object() : MovieClip("mc_main_object") {
    addFrameScript(BOOT, [this] { boot(); });
    addFrameScript(MAIN, [this] {
        stop();
        hide(*this, "tesk");
    });
    addFrameScript(CLEARED, [this] {
        stop();
        releaseStory();
        leaveFor(RootScene::LOOP);
    });
    addFrameScript(BACK_TO_TITLE, [this] {
        stop();
        releaseStory();
        recordRun();
        leaveFor(RootScene::TITLE);
    });
    addFrameScript(CONTINUE, [this] {
        stop();
        releaseStory();
        leaveFor(RootScene::CONTINUE);
    });
}

mc_main_object::~mc_main_object() {
    // Unhooks the bootstrap's frame handler and clears its raw pointer to this host, even if
    // another owner keeps it alive.
    if (t_mcStory) t_mcStory->ObjDelete();
}

void mc_main_object::boot() {
    t_mcStory.reset();
    t_iStory = Global::G_STORY_NUM;
    m_uiArray.clear();
    for (const char* child : {"tesk", "tesk_target", "dammy", "combo"}) hide(*this, child);
    if (Global::G_IOS_PUB_FLAG) {
        const std::pair<const char*, double> moved[] = {
            {"tesk", IphoneHeroY}, {"tesk_target", IphoneTargetY}, {"combo", IphoneComboY}};
        for (auto& [child, iphoneY] : moved)
            if (auto c = getChildByName(child)) c->y = iphoneY;
    }
    // Sized so that G_COMBO_TEXT is the last valid index; the slots before it stay null. It must
    // be filled before StoryMain is built, which takes a copy.
    m_uiArray.resize(Global::G_COMBO_TEXT + 1);
    m_uiArray[Global::G_COMBO_TEXT] = getChildByName("combo");
    RootScene* root = RootScene::of(*this);
    // A host outside a root gets no sound control.
    t_mcStory = std::make_shared<StoryMain>(t_iStory, *this, m_uiArray, root ? root->m_sSoundControl : nullptr);
    hide(*this, "black_alpha");
    hide(*this, "black_alpha_max");
    stop();
}

// The bootstrap may be what sent the host here, so it is destroyed on the next tick.
void mc_main_object::releaseStory() {
    if (t_mcStory) {
        // Called at once, although destruction waits, so that no frame handler of the bootstrap
        // runs in between.
        t_mcStory->ObjDelete();
        if (Runtime::exists()) Runtime::current().post([s = std::move(t_mcStory)] {});
        t_mcStory.reset();
    }
    m_uiArray.clear();
}

void mc_main_object::recordRun() {
    bFlag = true;
    saveData = std::make_shared<SaveDataBynary>();
    // -2 marks a run that is over. Story mode saves in either case, but takes the high score and
    // zeroes the endless figures only then; endless mode ranks and saves only then.
    bool runOver = Global::G_GAMEOVER_STATE == -2;
    if (Global::G_MODE_STATE == Global::G_STORY_MODE) {
        if (runOver) {
            Global::G_ENDLESS_SCORE = 0;
            Global::G_ENDLESS_STAGE_NUM = 0;
            takeStoryHighScore();
        }
        saveData->ScoreSave();
    } else if (Global::G_MODE_STATE == Global::G_ENDLESS_MODE && runOver) {
        // Ranked first, so that the save comes after the new order is in place.
        RankinguChk();
        saveData->ScoreSave();
    }
}

void mc_main_object::RankinguChk() {
    int* scores[] = {&Global::G_ENDLESS_HISCORE_RANK_1, &Global::G_ENDLESS_HISCORE_RANK_2,
                     &Global::G_ENDLESS_HISCORE_RANK_3};
    int* stages[] = {&Global::G_ENDLESS_STAGE_NUM_RANK_1, &Global::G_ENDLESS_STAGE_NUM_RANK_2,
                     &Global::G_ENDLESS_STAGE_NUM_RANK_3};
    for (int rank = 0; rank < 3; ++rank) {
        // Finds the first rank the score reaches. With 900, 500, 300 and a run of 500, the run
        // takes second place, the old 500 moves to third and 300 drops out. A score below all
        // three changes nothing.
        if (Global::G_ENDLESS_SCORE < *scores[rank]) continue;
        // Runs from the bottom up so that each entry is copied before it is overwritten; scores
        // and stages move together.
        for (int below = 2; below > rank; --below) {
            *scores[below] = *scores[below - 1];
            *stages[below] = *stages[below - 1];
        }
        *scores[rank] = Global::G_ENDLESS_SCORE;
        *stages[rank] = Global::G_ENDLESS_STAGE_NUM;
        return;
    }
}

void mc_main_object::leaveFor(const char* rootLabel) {
    RootScene* root = RootScene::of(*this);
    if (!root) return;
    root->gotoAndStop(rootLabel);
    // Comes last, since the root may hold the final reference to this host. Without a root the
    // host stays, stopped on its frame.
    root->removeChild(*this);
}

}  // namespace tesk
