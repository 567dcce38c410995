/*
 * Turns the CSV text of each layout in datafiles::all() into rows of doubles, keyed by package
 * path. readDataSet loads a file and hands its text to parseTable, which splits it into cells,
 * checks each against the layout's encoding and keeps the source line of each row for where().
 * Problems go into the caller's vector instead of being thrown, so reading goes on after a bad
 * cell, a bad row or a missing file.
 */
#include "tools/pack-data/DataTable.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace tesk {

std::string DataTable::where(std::size_t row, std::size_t column) const {
    // A row without a recorded line gives "?" instead of reading past the end of lines.
    std::string line = row < lines.size() ? std::to_string(lines[row]) : "?";
    return name + ":" + line + ": row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1);
}

const DataTable* DataSet::find(const std::string& packagePath) const {
    auto it = tables.find(packagePath);
    return it == tables.end() ? nullptr : &it->second;
}

DataTable* DataSet::find(const std::string& packagePath) {
    auto it = tables.find(packagePath);
    return it == tables.end() ? nullptr : &it->second;
}

// Cuts the last four characters without looking at them, so the path must end in ".bin".
std::string tableName(const std::string& packagePath) {
    return packagePath.substr(0, packagePath.size() - std::string(".bin").size()) + ".csv";
}

namespace {
std::string trim(const std::string& s) {
    // "\r" is included because getline leaves it at the end of lines with Windows line ends.
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// NaN and infinity fail each case: from_chars accepts both words, and this check is what refuses
// them.
bool fits(double v, DataEncoding e) {
    switch (e) {
        case DataEncoding::Word16: return std::trunc(v) == v && v >= 0 && v <= 65535;
        case DataEncoding::SignedByte: return std::trunc(v) == v && v >= -128 && v <= 127;
        case DataEncoding::Float32: return std::isfinite(v);
    }
    return false;
}

const char* range(DataEncoding e) {
    switch (e) {
        case DataEncoding::Word16: return "a whole number from 0 to 65535";
        case DataEncoding::SignedByte: return "a whole number from -128 to 127";
        case DataEncoding::Float32: return "a finite number";
    }
    return "";
}
}  // namespace

DataTable parseTable(const DataFileLayout& layout, const std::string& text, std::vector<std::string>& errors) {
    DataTable t;
    t.name = tableName(layout.path);
    t.layout = layout;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line. Blank and comment lines
        // still advance number, so messages match the line in the file.
        line = trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        std::vector<double> row;
        std::stringstream cells(line);
        std::string cell;
        bool bad = false;
        while (std::getline(cells, cell, ',')) {
            cell = trim(cell);
            double v = 0;
            // from_chars takes no leading spaces, hence the trim. It stops at the first character
            // it cannot use, so "12x" parses as 12 and is caught because end is short of the
            // cell's end.
            auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
            std::string at = t.name + ":" + std::to_string(number) + ": row " + std::to_string(t.rows.size() + 1) +
                             ", column " + std::to_string(row.size() + 1);
            if (cell.empty() || ec != std::errc() || end != cell.data() + cell.size()) {
                errors.push_back(at + ": \"" + cell + "\" is not a number");
                bad = true;
                v = 0;  // refused, so never converted
            } else if (!fits(v, layout.encoding)) {
                errors.push_back(at + ": " + cell + " is not " + range(layout.encoding));
                bad = true;
                v = 0;
            }
            // A refused cell still takes its place as 0, so later cells in the line report the
            // right column.
            row.push_back(v);
        }
        if (static_cast<int>(row.size()) != layout.width) {
            errors.push_back(t.name + ":" + std::to_string(number) + ": row " + std::to_string(t.rows.size() + 1) +
                             " holds " + std::to_string(row.size()) + " values; the rows of this file hold " +
                             std::to_string(layout.width));
            bad = true;
        }
        // A bad row is kept at the layout's width, cut or filled with 0, so row numbers keep
        // counting and columns can still be indexed.
        if (bad) row.resize(static_cast<std::size_t>(layout.width), 0);
        t.rows.push_back(std::move(row));
        t.lines.push_back(number);
    }
    return t;
}

DataSet readDataSet(const std::filesystem::path& dataDir, std::vector<std::string>& errors) {
    DataSet set;
    for (const auto& layout : datafiles::all()) {
        std::ifstream in(dataDir / tableName(layout.path));
        if (!in) {
            errors.push_back(tableName(layout.path) + ": missing; the game needs " + layout.path);
            // A missing table is left out of the set, so find() returns null for its path.
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        set.tables.emplace(layout.path, parseTable(layout, text.str(), errors));
    }
    return set;
}

}  // namespace tesk
