#pragma once
// What the game can play in each shipped data file. The data packer refuses a table that breaks a
// rule; the loaders put the rule's replacement in place of a bad value and name the file, so a
// damaged package plays on with values the game can use.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/data/BinaryRecords.h"

namespace tesk {

struct DataProblem {
    static constexpr std::size_t AllRows = static_cast<std::size_t>(-1);  // a rule over a whole column
    std::size_t row, column;  // from 0
    std::string message;
    // What now stands in the record; none for a rule over several values, which is only reported.
    std::optional<double> replacement;
};

// Checks the records of the file at `path` (a package path), rule by rule, putting each
// replacement in place so that later rules see the repaired values.
std::vector<DataProblem> applyDataRules(const std::string& path, DataRecords& records);

}  // namespace tesk
