#pragma once
// Frame-numbered input for headless runs, one action a line:
//   <frame> press|move|release <x> <y>     (stage coordinates)
//   <frame> back
//   <frame> focus out|in
//   <frame> exit
// Everything from '#' on is a comment; blank lines are skipped. Frames never go backwards.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/Input.h"

namespace tesk {

struct InputScript {
    // Far beyond any script a person or a test writes, and small enough to hold in memory.
    static constexpr std::size_t MaxFileBytes = 16 << 20;
    static constexpr std::size_t MaxLineLength = 1000;

    std::multimap<long long, InputAction> actions;  // by frame, in file order

    // Throws std::runtime_error naming the line that is wrong.
    static InputScript parse(const std::string& text);
    // Also throws when the file cannot be read, is a folder or is too large.
    static InputScript load(const std::string& path);
    // Queues the actions of the frame about to tick.
    void queueFrame(long long frame, InputRouter& input) const;
};

}  // namespace tesk
