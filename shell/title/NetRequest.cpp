/*
 * Makes every check that can refuse before it touches any flag, so a false return leaves
 * G_DIALOG_OPEN and alsoRaise as they were; the mode is then set before the id request that uses
 * it.
 */
#include "shell/title/NetRequest.h"

#include "core/Global.h"
#include "shell/RootScene.h"
#include "online/NetworkUtility.h"

namespace tesk {

bool StartNetRequest(const DisplayObject& from, int mode, bool* alsoRaise) {
    if (Global::G_DIALOG_OPEN) return false;
    auto* root = RootScene::of(from);
    if (!root || !root->m_nNetWork) return false;
    Global::G_DIALOG_OPEN = true;
    if (alsoRaise) *alsoRaise = true;
    root->m_nNetWork->funcNetMode(mode);
    if (Global::G_IPHONE5_FLAG || Global::G_IOS_PUB_FLAG)
        root->m_nNetWork->iOSUIIDGetStart();
    else
        root->m_nNetWork->AndroidIdGetStart();
    return true;
}

}  // namespace tesk
