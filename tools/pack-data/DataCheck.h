#pragma once
// Rejects data the game cannot play: each message names the table, its line, row and column.
#include <string>
#include <vector>

#include "tools/pack-data/DataTable.h"

namespace tesk {

std::vector<std::string> checkDataSet(const DataSet& data);
// What the game can play but not as the tables mean it, one line each.
std::vector<std::string> dataSetWarnings(const DataSet& data);

}  // namespace tesk
