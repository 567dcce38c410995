#pragma once
// The battle scene host of one stage attempt. Frame 1 hides the hero and starts the stage's
// bootstrap; the battle runs on frame 2 ("main"); the controller ends it on frame 3 (stage
// cleared: the root's "loop"), 4 (back to the title, with the run's scores recorded when it
// ended at the game-over overlay) or 5 (continue), each of which takes the host off the root.
#include <memory>
#include <vector>

#include "platform/MovieClip.h"

namespace tesk {

class StoryMain;
class SaveDataBynary;

class mc_main_object : public MovieClip {
public:
    static constexpr int BOOT = 1, MAIN = 2, CLEARED = 3, BACK_TO_TITLE = 4, CONTINUE = 5;
    mc_main_object();
    ~mc_main_object() override;

    std::shared_ptr<StoryMain> t_mcStory;
    int t_iStory = 0;
    // The HUD slot array: only the combo popup's slot is filled.
    std::vector<std::shared_ptr<DisplayObject>> m_uiArray;
    bool bFlag = false;
    std::shared_ptr<SaveDataBynary> saveData;

    // The endless top three with the run put in its place (ties go to the newer run).
    static void RankinguChk();

private:
    void boot();
    void recordRun();
    void leaveFor(const char* rootLabel);
    void releaseStory();
};

}  // namespace tesk
