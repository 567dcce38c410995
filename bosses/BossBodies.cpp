// The bosses' bodies, the slash targets: made standing on frame 1, the normal look; a hit shows
// frame 2, the hurt look, while the figure "mc" flashes.
#include "shell/menu/StillClip.h"

namespace tesk {

namespace {
ClipContract bodyContract() { return {.minFrames = 2, .labels = {}, .children = {{"mc", 1}, {"mc", 2}}}; }
const bool registered = registerStillClip("mc_vaxo_body", bodyContract()) &&
                        registerStillClip("mc_sorn_body", bodyContract()) &&
                        registerStillClip("mc_pelk_body", bodyContract()) &&
                        registerStillClip("mc_wendrel_body", bodyContract()) &&
                        registerStillClip("mc_orvane_body", bodyContract());
}  // namespace

}  // namespace tesk
