#pragma once
// The clips the game cannot start without.
#include <string>
#include <vector>

namespace tesk {

// One line for each thing wrong with a required clip, naming it; empty when the game can start.
std::vector<std::string> requiredClipProblems();

}  // namespace tesk
