/*
 * Each exit frame runs leaveFor, which stops the clip, moves the root to the given label and then
 * takes the clip off the root.
 */
#include "shell/StandinBattleHost.h"

#include "platform/ClipRegistry.h"
#include "shell/RootScene.h"

namespace tesk {

TESK_REGISTER_CLIP(StandinBattleHost, .minFrames = 5, .labels = {}, .children = {});

StandinBattleHost::StandinBattleHost() : MovieClip("StandinBattleHost") {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(CLEARED, [this] { leaveFor(RootScene::LOOP); });
    addFrameScript(BACK_TO_TITLE, [this] { leaveFor(RootScene::TITLE); });
    addFrameScript(CONTINUE, [this] { leaveFor(RootScene::CONTINUE); });
    scope_.listen(*this, events::Click, [this](Event&) {
        // Exit frames ignore clicks, so a second tap cannot start another exit.
        if (currentFrame() == 1) gotoAndStop(BACK_TO_TITLE);
    });
}

void StandinBattleHost::leaveFor(const char* rootLabel) {
    stop();
    RootScene* root = RootScene::of(*this);
    if (!root) return;
    root->gotoAndStop(rootLabel);
    root->removeChild(*this);
}

}  // namespace tesk
