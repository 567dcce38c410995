#pragma once
// Text definitions kept one to a file: <name>.json anywhere below a folder.
#include <functional>
#include <string>
#include <vector>

namespace tesk {

// Calls `add(name, text)` for every definition below the folder, in path order; returns one
// line ("file: message") for each that cannot be read or throws, or for the folder itself when
// it is missing.
std::vector<std::string> loadDefinitions(const std::string& folder, const std::string& kind,
                                         const std::function<void(const std::string&, const std::string&)>& add);

}  // namespace tesk
