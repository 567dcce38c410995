#include "enemies/mc_red_enemy_246.h"

#include "core/Global.h"
#include "platform/ClipRegistry.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_red_enemy_246, .minFrames = 6, .labels = {}, .children = {});

mc_red_enemy_246::mc_red_enemy_246() : MovieClip("mc_red_enemy_246") {
    addFrameScript(1, [this] {
        stop();
        gotoAndPlay(Global::G_STORY_EPISODES + 1);
    });
    // Every picture holds; played on, the next episode's picture would follow.
    for (int f = 2; f <= 6; ++f) addFrameScript(f, [this] { stop(); });
}

}  // namespace tesk
