/*
 * Frame 1 runs the pick and jumps to its frame, where that frame's own script holds the picture.
 */
#include "hud/CaptionClip.h"

namespace tesk {

CaptionClip::CaptionClip(const std::string& definition, Pick pick) : MovieClip(definition) {
    addFrameScript(1, [this, pick = std::move(pick)] {
        stop();
        if (int frame = pick(); frame > 1) gotoAndStop(frame);
    });
    for (int f = 2; f <= totalFrames(); ++f) addFrameScript(f, [this] { stop(); });
}

}  // namespace tesk
