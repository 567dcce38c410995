// The combo games' clips that have no code of their own beyond standing still or stopping where
// their animations end; the contracts are what the games rely on.
#include <memory>

#include "battle/PooledEffect.h"
#include "platform/ClipRegistry.h"
#include "platform/MovieClip.h"
#include "shell/menu/StillClip.h"

namespace tesk {

namespace {

// Waits on frame 1; played from "end", it stops and hides on its last frame.
bool registerClosingCaption(const std::string& name, int lastFrame, ClipContract contract) {
    contract.minFrames = lastFrame;
    contract.labels.push_back({"end", 2, lastFrame - 1});
    return ClipRegistry::add(
        name,
        [name, lastFrame] {
            return std::static_pointer_cast<MovieClip>(std::make_shared<PooledEffect>(name, PooledEffect::Kind{{lastFrame}}));
        },
        std::move(contract));
}

const bool registered = [] {
    // The round cut-in, played from frame 1 to its last by the games.
    registerStillClip("mc_cutin_only", {.minFrames = 2, .labels = {}, .children = {}});
    // The enemy figure, sent to one of its poses.
    registerStillClip("mc_combo_zako", {.minFrames = 3,
                                        .labels = {{"wait", 1, 1}, {"attack", 2, 2}, {"damage", 3, 3}},
                                        .children = {},
                                        .minWidth = 40,
                                        .minHeight = 60});
    // The caption plate of each game, on the frame the game names (1 rengeki, 2 iai, 3 shingan).
    registerStillClip("mc_combo_navi", {.minFrames = 3, .labels = {}, .children = {}});
    registerStillClip("combo_nokori", {});
    // Digit d on frame d + 1: the clock and the bonus banner.
    registerStillClip("mc_combo_digit", {.minFrames = 10, .labels = {}, .children = {}});
    // A kill-counter digit: four frames of a pop for each digit, standing on the fourth.
    ClipRegistry::add(
        "mc_combo_count_num",
        [] {
            auto clip = std::make_shared<MovieClip>("mc_combo_count_num");
            for (int f = 4; f <= 40; f += 4) clip->addFrameScript(f, [c = clip.get()] { c->stop(); });
            clip->stop();
            return clip;
        },
        {.minFrames = 40, .labels = {}, .children = {}});
    registerClosingCaption("mc_combo_count", 16, {.minFrames = 1, .labels = {}, .children = {{"one", 1}, {"ten", 1}}});
    registerClosingCaption("mc_rengeki_zan_anim_160", 37, {});
    return true;
}();

}  // namespace

}  // namespace tesk
