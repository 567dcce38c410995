/*
 * Both frames share one script, which stops the clip and looks up that frame's own field by name,
 * "text1" or "text2"; a field not found is skipped.
 */
#include "shell/mc_mode_base_debug_317.h"

#include "platform/ClipRegistry.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_mode_base_debug_317, .minFrames = 2, .labels = {}, .children = {{"text1", 1}, {"text2", 2}});

mc_mode_base_debug_317::mc_mode_base_debug_317() : MovieClip("mc_mode_base_debug_317") {
    for (int frame : {1, 2}) {
        addFrameScript(frame, [this, frame] {
            stop();
            if (auto field = getChildByName("text" + std::to_string(frame))) field->mouseEnabled = false;
        });
    }
}

}  // namespace tesk
