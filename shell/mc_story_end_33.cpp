/*
 * Frame 1 splits by mode: a story run stops on frame 2 until the closing talk moves this clip on,
 * and other modes start at frame 3. From there both take the same path past the cut-in sound to
 * the clear screen, where a press leads through the blackout to the last frame and the root's next
 * scene.
 */
#include "shell/mc_story_end_33.h"

#include "core/Global.h"
#include "core/sound/SoundControl.h"
#include "platform/ClipRegistry.h"
#include "shell/RootScene.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_story_end_33, .minFrames = mc_story_end_33::LAST,
                   .labels = {{"finish_talk", 2, 2}, {"blackout", 33, 43}},
                   .children = {{"cutin_end", 2},
                                {"story_info", mc_story_end_33::CLEAR_SCREEN},
                                {"endless_info", mc_story_end_33::CLEAR_SCREEN}});

namespace {
bool storyMode() { return Global::G_MODE_STATE == Global::G_STORY_MODE; }
bool endlessMode() { return Global::G_MODE_STATE == Global::G_ENDLESS_MODE; }
}  // namespace

mc_story_end_33::mc_story_end_33()
    : MovieClip("mc_story_end_33"), touchOut_(scope_, events::Press, [this] { gotoAndPlay("blackout"); }) {
    addFrameScript(1, [this] {
        if (storyMode()) gotoAndPlay("finish_talk");
        else gotoAndPlay(3);
    });
    addFrameScript(2, [this] { stop(); });
    addFrameScript(CUTIN_SE, [this] {
        if (RootScene* root = RootScene::of(*this)) root->m_sSoundControl->Tesk_Cutin_Se_Play();
    });
    addFrameScript(CLEAR_SCREEN, [this] {
        stop();
        // Both captions belong to this frame; only the one for the current mode is made opaque.
        const char* info = storyMode() ? "story_info" : endlessMode() ? "endless_info" : nullptr;
        if (info)
            if (auto caption = getChildByName(info)) caption->alpha = 1;
        touchOut_.hook(*this);
    });
    addFrameScript(LAST, [this] {
        stop();
        // An endless lap can go straight to STORY because RootScene::onLoop prepared its stage
        // number, difficulty and per-stage values before showing this clip.
        if (RootScene* root = RootScene::of(*this)) root->gotoAndStop(endlessMode() ? RootScene::STORY : RootScene::TITLE);
    });
}

}  // namespace tesk
