#pragma once
// Frame-numbered input for headless runs, one action a line:
//   <frame> press|move|release <x> <y>     (stage coordinates)
//   <frame> back
//   <frame> focus out|in
//   <frame> exit
// Blank lines and lines starting with '#' are skipped.
#include <map>
#include <string>
#include <vector>

#include "platform/Input.h"

namespace tesk {

struct InputScript {
    std::multimap<long long, InputAction> actions;  // by frame, in file order

    // Throws std::runtime_error naming the line that is wrong.
    static InputScript parse(const std::string& text);
    static InputScript load(const std::string& path);
    // Queues the actions of the frame about to tick.
    void queueFrame(long long frame, InputRouter& input) const;
};

}  // namespace tesk
