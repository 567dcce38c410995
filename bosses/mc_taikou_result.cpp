/*
 * Turns the clip's frames into a one-frame signal: scripts raise `flag` on the impact frame and
 * lower it on the next, so code that polls it has to look on each frame. The clip waits stopped on
 * frame 1 until it is sent to a branch.
 */
#include "bosses/mc_taikou_result.h"

#include "core/sound/SoundControl.h"
#include "platform/ClipRegistry.h"
#include "shell/menu/RootSound.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_taikou_result, .minFrames = mc_taikou_result::FailedEnd,
                   .labels = {{"success", 2, 2}, {"failed", mc_taikou_result::SuccessEnd + 1, mc_taikou_result::SuccessEnd + 1}},
                   .children = {{"mc_combo", mc_taikou_result::SuccessImpact}});

mc_taikou_result::mc_taikou_result() : MovieClip("mc_taikou_result") {
    // Stopping on frame 25 keeps the success branch from running on into "failed" at 26.
    auto leave = [this] {
        stop();
        if (auto* holder = parent()) holder->removeChild(*this);
    };
    addFrameScript(1, [this] {
        stop();
        flag = false;
    });
    addFrameScript(2, [this] {
        if (auto* sound = soundOf(*this)) sound->Tesk_Cutin_Se_Play();
    });
    addFrameScript(SuccessImpact, [this] { flag = true; });
    addFrameScript(SuccessImpact + 1, [this] { flag = false; });
    addFrameScript(SuccessEnd, leave);
    addFrameScript(FailedImpact, [this] { flag = true; });
    addFrameScript(FailedImpact + 1, [this] { flag = false; });
    addFrameScript(FailedEnd, leave);
}

}  // namespace tesk
