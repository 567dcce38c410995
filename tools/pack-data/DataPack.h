#pragma once
// Writes the binary files of a data set into the package folder and reads each back to be sure
// it decodes to the table it came from.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/pack-data/DataTable.h"

namespace tesk {

bool packDataSet(const DataSet& data, const std::filesystem::path& packageDir, std::vector<std::string>& errors);

}  // namespace tesk
