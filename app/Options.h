#pragma once
// The command line of `tesk`.
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "app/autoplay/AutoplayMode.h"

namespace tesk {

struct Options {
    bool headless = false;
    std::optional<long long> frames;  // run this many ticks, then exit
    std::string inputFile;
    std::uint64_t seed = 1;
    std::string traceFile;
    std::string packageDir;  // shipped data files; empty: next to the executable
    std::string saveDir;     // private storage; empty: the XDG data folder
    int deviceWidth = 720, deviceHeight = 1280;  // the device screen, in pixels
    std::set<long long> shotAt;  // frames written as PNG screenshots
    long long shotEvery = 0;     // and every N-th frame
    std::string outDir;          // where screenshots go
    std::string service;         // the companion service's address (https); empty: none
    std::string serviceCa;       // a certificate file the HTTP client trusts instead of the system's
    std::optional<AutoplayMode> autoplay;  // the bot plays this mode
    bool help = false;

    // A headless run without --frames stops after a minute of game time; with the bot, when it has
    // played its mode, or after an hour of game time.
    static constexpr long long HeadlessFrames = 30 * 60;
    static constexpr long long AutoplayFrames = 30 * 60 * 60;
    // The frames the run lasts: -1 until closed (a window without --frames).
    long long runFrames() const {
        return frames.value_or(!headless ? -1 : autoplay ? AutoplayFrames : HeadlessFrames);
    }
    bool wantsShots() const { return !shotAt.empty() || shotEvery > 0; }
};

// Throws std::runtime_error with a message for the user when the arguments are wrong.
Options parseOptions(int argc, char** argv);
extern const char* const UsageText;

}  // namespace tesk
