/*
 * The clip rests on its single frame until a click looks up the root and plays it from INIT;
 * without a root the click does nothing.
 */
#include "shell/StandinTrainingScene.h"

#include "platform/ClipRegistry.h"
#include "shell/RootScene.h"

namespace tesk {

TESK_REGISTER_CLIP(StandinTrainingScene, .minFrames = 1, .labels = {}, .children = {});

StandinTrainingScene::StandinTrainingScene() : MovieClip("StandinTrainingScene") {
    addFrameScript(1, [this] { stop(); });
    scope_.listen(*this, events::Click, [this](Event&) {
        if (RootScene* root = RootScene::of(*this)) root->gotoAndPlay(RootScene::INIT);
    });
}

}  // namespace tesk
