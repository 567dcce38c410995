// The digit displays have no code of their own; what the digit setters rely on is their contract.
#include "platform/ClipRegistry.h"
#include "platform/MovieClip.h"

namespace tesk {

namespace {

bool addDisplay(const char* name, ClipContract contract) {
    return ClipRegistry::add(name, [name] { return std::make_shared<MovieClip>(name); }, std::move(contract));
}

// Digit d on frame d + 1, blank on frame 11.
const bool digitRegistered = addDisplay("mc_num_digit", {11, {}, {}});

const bool scoreRegistered = addDisplay(
    "mc_score", {1, {}, {{"one", 1}, {"two", 1}, {"three", 1}, {"four", 1}, {"five", 1}, {"six", 1}, {"seven", 1}}});

const bool stageNumRegistered =
    addDisplay("mc_endless_stage_num", {1, {}, {{"one", 1}, {"ten", 1}, {"hund", 1}, {"sou", 1}}});

}  // namespace

}  // namespace tesk
