#pragma once
// The game's store pages, opened when the player chooses to review it. Settings: a build for a
// real store replaces them.
#include <string>

namespace tesk {

struct StorePages {
    static inline std::string android = "https://tesk.example/store/android";
    static inline std::string ios = "https://tesk.example/store/ios";
};

}  // namespace tesk
