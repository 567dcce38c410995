/*
 * Runs one flick effect from its own frame scripts: a jump to "input" shows the clip, and the last
 * frame hides it and parks it on "wait" until the next jump.
 */
#include "combo/mc_rengeki_pusheffect.h"

#include "platform/ClipRegistry.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_rengeki_pusheffect, mc_rengeki_pusheffect::LastFrame,
                   {{"wait", mc_rengeki_pusheffect::WaitFrame, mc_rengeki_pusheffect::WaitFrame},
                    {"input", mc_rengeki_pusheffect::InputFrame, mc_rengeki_pusheffect::InputFrame}},
                   {});

mc_rengeki_pusheffect::mc_rengeki_pusheffect() : MovieClip("mc_rengeki_pusheffect") {
    addFrameScript(1, [this] { Flag = false; });
    addFrameScript(WaitFrame, [this] { stop(); });
    addFrameScript(InputFrame, [this] {
        Flag = false;
        visible = true;
    });
    addFrameScript(LastFrame, [this] {
        Flag = true;
        visible = false;
        // The turn is undone here, so a new flick starts from 0.
        rotation = 0;
        gotoAndStop("wait");
    });
}

}  // namespace tesk
