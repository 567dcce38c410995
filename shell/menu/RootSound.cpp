/*
 * Looks up the clip's root on each call and lends its player, which the root's smart pointer still
 * owns.
 */
#include "shell/menu/RootSound.h"

#include "core/sound/SoundControl.h"
#include "shell/RootScene.h"

namespace tesk {

SoundControl* soundOf(const DisplayObject& clip) {
    auto* root = RootScene::of(clip);
    return root ? root->m_sSoundControl.get() : nullptr;
}

}  // namespace tesk
