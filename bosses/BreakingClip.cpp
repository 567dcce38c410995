/*
 * Makes clips that rest on frame 1 until played from outside, then stop and turn invisible on
 * their last break frame, and registers two of them by class name, each with its own break length.
 */
#include "bosses/BreakingClip.h"

#include <memory>

#include "platform/ClipRegistry.h"

namespace tesk {

BreakingClip::BreakingClip(const std::string& className, int breakEnd) : MovieClip(className) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(breakEnd, [this] {
        stop();
        visible = false;
    });
    stop();
}

namespace {
bool add(const std::string& className, int breakEnd, ClipContract contract) {
    return ClipRegistry::add(
        className, [className, breakEnd] { return std::make_shared<BreakingClip>(className, breakEnd); },
        std::move(contract));
}
// Each contract's minFrames equals the break end, so the frame that carries the hiding script is
// covered.
const bool registered =
    add("mc_pelk_slash", BreakingClip::PelkBreakEnd,
        {.minFrames = BreakingClip::PelkBreakEnd, .labels = {}, .children = {{"hit_area", 1}}}) &&
    add("mc_orvane_slash", BreakingClip::OrvaneBreakEnd,
        {.minFrames = BreakingClip::OrvaneBreakEnd, .labels = {}, .children = {{"hitarea", 1}, {"hit_area", 1}}});
}  // namespace

}  // namespace tesk
