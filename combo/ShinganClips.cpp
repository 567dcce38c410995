// The shingan game's own clips: the ring, its targets and the running point.
#include <memory>

#include "combo/StoppingClip.h"
#include "combo/mc_shingan_object.h"

namespace tesk {

namespace {
// A target's frames: "create" comes up to "normal", which stands still like "active"; "delete"
// plays the cut, and its last frame takes the target off.
constexpr int NormalFrame = 9, ActiveFrame = 10, DeleteEnd = 21;

const bool registered = [] {
    // The ring's radius is measured from its first frame's size, so that frame spans the whole ring.
    registerStoppingClip("mc_shingan_line", {1, 0},
                         {.minFrames = 3,
                          .labels = {{"create", 2, 2}},
                          .children = {},
                          .minWidth = 2 * (mc_shingan_object::HIT_LENGTH + mc_shingan_object::RingInset),
                          .minHeight = 2 * (mc_shingan_object::HIT_LENGTH + mc_shingan_object::RingInset)});
    ClipRegistry::add(
        "shingan_cursor",
        [] {
            auto clip = std::make_shared<MovieClip>("shingan_cursor");
            MovieClip* c = clip.get();
            for (int frame : {NormalFrame, ActiveFrame}) clip->addFrameScript(frame, [c] { c->stop(); });
            clip->addFrameScript(DeleteEnd, [c] {
                c->stop();
                if (auto* holder = c->parent()) holder->removeChild(*c);
            });
            clip->stop();
            return clip;
        },
        {.minFrames = DeleteEnd,
         .labels = {{"create", 1, 1}, {"normal", NormalFrame, NormalFrame}, {"active", ActiveFrame, ActiveFrame},
                    {"delete", ActiveFrame + 1, DeleteEnd - 1}},
         .children = {}});
    registerStoppingClip("shingan_point", {});
    return true;
}();
}  // namespace

}  // namespace tesk
