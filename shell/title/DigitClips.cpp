// The digit displays have no code of their own. A digit clip stands on the frame it was sent to
// (frame 1, a 0, until drawn); the contracts are what the digit setters rely on.
#include "shell/menu/StillClip.h"

namespace tesk {

namespace {

// Digit d on frame d + 1, blank on frame 11.
const bool digitRegistered = registerStillClip("mc_num_digit", {11, {}, {}});

const bool scoreRegistered = registerStillClip(
    "mc_score", {1, {}, {{"one", 1}, {"two", 1}, {"three", 1}, {"four", 1}, {"five", 1}, {"six", 1}, {"seven", 1}}});

const bool stageNumRegistered =
    registerStillClip("mc_endless_stage_num", {1, {}, {{"one", 1}, {"ten", 1}, {"hund", 1}, {"sou", 1}}});

}  // namespace

}  // namespace tesk
