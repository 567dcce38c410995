#pragma once
// Where the game's shipped files are: next to the executable.
#include <string>

namespace tesk {

// The folder holding the running executable.
std::string executableDir();
// `executableDir()/name` when it exists, else `fallback`.
std::string shippedFolder(const std::string& name, const std::string& fallback = "");

}  // namespace tesk
