#pragma once
// Renders a recipe to 16-bit mono samples.
#include <cstdint>
#include <vector>

#include "Recipe.h"

namespace tesk::soundgen {

constexpr int SampleRate = 22050;

std::vector<double> render(const Recipe& recipe);
std::vector<std::int16_t> toPcm(const std::vector<double>& samples);
// Whether the sound runs from its end into its start with no jump larger than the steps of its
// own last 10 ms (a square wave may step; a sine must not).
bool loopsCleanly(const std::vector<double>& samples);

}  // namespace tesk::soundgen
