// The clips round a won round's slash show in iai and shingan: the dark cover, the white flash
// when the enemies are flung, and iai's "don" at the end of the game.
#include <memory>

#include "battle/PooledEffect.h"
#include "combo/StoppingClip.h"

namespace tesk {

namespace {
const bool registered = [] {
    // Played in from "enable", it stays dark until hidden.
    registerStoppingClip("mc_conbo_black", {1, 0}, {.minFrames = 3, .labels = {{"enable", 2, 2}}, .children = {}});
    // Once played, it goes back to its first frame at its third, and hides.
    ClipRegistry::add(
        "mc_combo_flash_white",
        [] {
            auto clip = std::make_shared<MovieClip>("mc_combo_flash_white");
            MovieClip* c = clip.get();
            clip->addFrameScript(1, [c] { c->stop(); });
            clip->addFrameScript(3, [c] {
                c->gotoAndStop(1);
                c->visible = false;
            });
            clip->stop();
            return clip;
        },
        {.minFrames = 3, .labels = {}, .children = {}});
    // Plays from the moment it is made; its last frame, 22, stops and hides it.
    constexpr int DonEnd = 22;
    ClipRegistry::add(
        "mc_combo_don",
        [] {
            return std::static_pointer_cast<MovieClip>(
                std::make_shared<PooledEffect>("mc_combo_don", PooledEffect::Kind{{DonEnd}, false}));
        },
        {.minFrames = DonEnd, .labels = {}, .children = {}});
    return true;
}();
}  // namespace

}  // namespace tesk
