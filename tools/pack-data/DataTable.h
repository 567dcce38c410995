#pragma once
// The readable tables under data/: one per shipped binary file, at the same relative path with
// ".csv" for ".bin". A row is one record of comma-separated numbers; "#" starts a comment.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/data/DataFiles.h"

namespace tesk {

struct DataTable {
    std::string name;  // e.g. "enemy_data/Stage1_Easy_Enemy_Pattern.csv"
    DataFileLayout layout;
    std::vector<std::vector<double>> rows;
    std::vector<int> lines;  // the line of each row

    // "<name>:<line>: row <r>, column <c>" with row and column counted from 1.
    std::string where(std::size_t row, std::size_t column) const;
};

struct DataSet {
    std::map<std::string, DataTable> tables;  // by package path, e.g. "Paramater/ItemParam.bin"
    const DataTable* find(const std::string& packagePath) const;
    DataTable* find(const std::string& packagePath);
};

// The table of a package path: "Paramater/ItemParam.bin" -> "Paramater/ItemParam.csv".
std::string tableName(const std::string& packagePath);

// Parses one table; rows of the wrong width and values that do not fit the encoding are errors
// (such a value is held as 0, never converted).
DataTable parseTable(const DataFileLayout& layout, const std::string& text, std::vector<std::string>& errors);
// Reads every table the game ships from `dataDir`; a missing table is an error naming it.
DataSet readDataSet(const std::filesystem::path& dataDir, std::vector<std::string>& errors);

}  // namespace tesk
