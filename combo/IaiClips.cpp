// The iai game's own clips: the objects of the five colours, their highlight and the eight slashes.
#include <string>

#include "combo/StoppingClip.h"
#include "combo/mc_iai_object.h"

namespace tesk {

namespace {
const bool registered = [] {
    // An object waits unseen on "wait" and comes up through "create"; from "next" on the next
    // colour may start. It stands on its last frame once up.
    for (const char* word : mc_iai_object::ColourWords)
        registerStoppingClip(std::string("mc_iai_") + word, {1, 0},
                             {.minFrames = 3,
                              .labels = {{"wait", 1, 1}, {"create", 2, 2}, {"next", 3, 100}},
                              .children = {{"hit", 1}},
                              .minWidth = 60,
                              .minHeight = 60});
    // The ring round the held object, and the burst of a joined pair, which ends standing.
    registerStoppingClip("mc_iai_objeffect", {1, 0},
                         {.minFrames = 3, .labels = {{"normal", 1, 1}, {"hitstart", 2, 2}}, .children = {}});
    // A slash along a line that rises from lower left to upper right; it ends on its last frame.
    for (int type = 0; type <= 7; ++type)
        registerStoppingClip("iai_slash_0" + std::to_string(type), {0}, {.minFrames = 2, .labels = {}, .children = {}});
    return true;
}();
}  // namespace

}  // namespace tesk
