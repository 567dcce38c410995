#pragma once
// Every data file the game ships: its path in the package, its encoding, its record width and
// the records the game's readers need.
#include <optional>
#include <string>
#include <vector>

#include "core/data/BinaryRecords.h"

namespace tesk {

struct DataFileLayout {
    std::string path;  // relative to the package folder, e.g. "Paramater/ItemParam.bin"
    DataEncoding encoding;
    int width;       // values per record
    int minRecords;  // fewer and the loader fails
};

namespace datafiles {

constexpr int StageCount = 5;
// "Easy", "Normal", "Hard".
const std::vector<std::string>& difficulties();

std::string paramater(const std::string& name);
std::string enemyPattern(int stage, const std::string& difficulty);
std::string bossParam(int stage);
std::string bossPattern(int stage, const std::string& difficulty);

// The layout of a shipped file, or nothing for a path the game does not ship.
std::optional<DataFileLayout> layoutOf(const std::string& path);
// All 48 shipped files.
std::vector<DataFileLayout> all();

}  // namespace datafiles
}  // namespace tesk
