#pragma once
// The command line of `tesk`.
#include <cstdint>
#include <optional>
#include <string>

namespace tesk {

struct Options {
    bool headless = false;
    std::optional<long long> frames;  // run this many ticks, then exit
    std::string inputFile;
    std::uint64_t seed = 1;
    std::string traceFile;
    bool help = false;
};

// Throws std::runtime_error with a message for the user when the arguments are wrong.
Options parseOptions(int argc, char** argv);
extern const char* const UsageText;

}  // namespace tesk
