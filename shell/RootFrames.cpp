// The entry work of the root's labelled frames.
#include "shell/RootScene.h"

namespace tesk {

void RootScene::onInvoke() {}
void RootScene::onAuth() {}
void RootScene::onLogo() {}
void RootScene::onPolicy() {}
void RootScene::onInit() {}
void RootScene::onTitle() {}
void RootScene::onStory() {}
void RootScene::onTuto() {}
void RootScene::onTreaning() {}
void RootScene::onLoop() {}
void RootScene::onContinue() {}
void RootScene::onStoryEnd() {}
void RootScene::ReviewDialogShow() {}
void RootScene::TrophyGetAlertDialog() {}

}  // namespace tesk
