/*
 * Builds the stroke buttons and registers them under two families of names, with the frame scripts
 * that turn one timeline into three looks. Whoever owns a button picks a look by label; the
 * scripts then hold it, loop it or let it end without further calls.
 */
#include "bosses/FinishButton.h"

#include <memory>
#include <string>

#include "platform/ClipRegistry.h"

namespace tesk {

namespace {

bool registerAs(const std::string& name, bool ownTouchArea) {
    ClipContract contract{.minFrames = FinishButton::FlashEnd,
                          .labels = {{"comp", 1, 1}, {"next", 2, 2}, {"flash", FinishButton::NextEnd + 1, FinishButton::NextEnd + 1}},
                          .children = {}};
    // The star buttons must have `mc` in all three looks, since the finger is tested against that
    // child.
    if (ownTouchArea) contract.children = {{"mc", 1}, {"mc", 2}, {"mc", FinishButton::FlashEnd}};
    return ClipRegistry::add(
        name, [name] { return std::static_pointer_cast<MovieClip>(std::make_shared<FinishButton>(name)); },
        std::move(contract));
}

// The numbered buttons of stages 1 to 4, and those of stage 5, whose child `mc` is the touch area.
const bool registered = [] {
    for (int n = 1; n <= 5; ++n) {
        registerAs("mc_finish_btn_" + std::to_string(n), false);
        registerAs("mc_finish_btn_star_" + std::to_string(n), true);
    }
    return true;
}();

}  // namespace

FinishButton::FinishButton(const std::string& definition) : MovieClip(definition) {
    addFrameScript(1, [this] { stop(); });
    // Frame 13 jumps back to "next" on frame 2, so the pulse runs over frames 2 to 13 and does not
    // reach "flash" on frame 14 by itself.
    addFrameScript(NextEnd, [this] { gotoAndPlay("next"); });
    addFrameScript(FlashEnd, [this] { stop(); });
}

}  // namespace tesk
