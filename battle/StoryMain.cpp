/*
 * Polls four data loaders once a frame and turns their results into a GameMain. The constructor
 * starts the loaders and hooks funcChk, which unhooks itself on the first failure or once all four
 * are complete. m_mParent is non-null only while that outcome is open. ObjDelete can cut the
 * process short at either stage.
 */
#include "battle/StoryMain.h"

#include "battle/GameMain.h"
#include "battle/mc_main_object.h"
#include "core/data/BossDataBynary.h"
#include "core/data/DataFiles.h"
#include "core/data/LoadBynary.h"
#include "core/data/OtherParamBynary.h"
#include "core/data/ParamaterBynary.h"
#include "core/Global.h"
#include "platform/Runtime.h"
#include "platform/services/AlertDialog.h"

namespace tesk {

StoryMain::StoryMain(int storyNum, mc_main_object& scene, std::vector<std::shared_ptr<DisplayObject>>& uiArray,
                     std::shared_ptr<SoundControl> sound)
    : bynary(std::make_unique<LoadBynary>(storyNum)),
      bynary2(std::make_unique<BossDataBynary>(storyNum)),
      bynary3(std::make_unique<ParamaterBynary>(storyNum)),
      bynary4(std::make_unique<OtherParamBynary>()),
      m_mParent(&scene),
      m_aUI(uiArray),
      m_mSound(std::move(sound)) {
    // Kept as a member so that funcChk can take the same handler off again.
    check_ = Callback([this] { funcChk(); });
    scope_.onFrame(check_);
}

// Defined here, where the loader types are complete, as their unique_ptrs need for deletion.
StoryMain::~StoryMain() = default;

std::string StoryMain::failure() const {
    for (const std::string* f : {&bynary->GetFailure(), &bynary2->GetFailure(), &bynary3->GetFailure(),
                                 &bynary4->GetFailure()})
        if (!f->empty()) return *f;
    return "";
}

void StoryMain::funcChk() {
    if (!m_mParent) return;
    if (std::string why = failure(); !why.empty()) {
        scope_.offFrame(check_);
        auto alert = std::make_shared<AlertDialog>("データを読めません", why, "OK");
        alert->show();
        mc_main_object* host = m_mParent;
        // Cleared before the jump, whose frame script calls ObjDelete on this object; the local
        // pointer still reaches the host.
        m_mParent = nullptr;
        host->gotoAndStop(mc_main_object::BACK_TO_TITLE);
        return;
    }
    // One unfinished loader puts everything off to the next frame, so GameMain never sees partial
    // data.
    if (!bynary->GetComp() || !bynary2->GetComp() || !bynary3->GetComp() || !bynary4->GetComp()) return;
    for (const std::string& row : bynary->DataGet()) m_aEnemyData.addRow(row);
    GameMain::BossData boss{bynary2->m_aBossParam, bynary2->m_aBossPattern};
    auto target = m_mParent->getChildByName("tesk_target");
    m_GameMain = std::make_shared<GameMain>(
        *m_mParent, m_aUI, target, m_aEnemyData, boss, m_mSound,
        datafiles::enemyPattern(Global::G_STORY_EPISODES, Global::G_DIFFICULTY_STRING));
    scope_.offFrame(check_);
    m_mParent = nullptr;
    bynary->FlagReset();
}

void StoryMain::ObjDelete() {
    scope_.clear();
    if (bynary) bynary->ObjDelete();
    m_mParent = nullptr;
    m_aUI.clear();
    m_mSound.reset();
    if (m_GameMain) {
        // The empty task owns the controller until the runtime drops it; with no runtime, the
        // reset below destroys it at once.
        if (Runtime::exists()) Runtime::current().post([g = std::move(m_GameMain)] {});
        m_GameMain.reset();
    }
}

}  // namespace tesk
