/*
 * Flattens each table's rows into one run of values, encodes and writes them, then decodes the
 * file and compares the rows. A file that fails adds an error and the loop moves on to the next
 * table. The result covers only errors added during this call.
 */
#include "tools/pack-data/DataPack.h"

#include <fstream>
#include <sstream>

namespace tesk {

bool packDataSet(const DataSet& data, const std::filesystem::path& packageDir, std::vector<std::string>& errors) {
    const std::size_t before = errors.size();
    for (const auto& [path, table] : data.tables) {
        std::vector<double> values;
        for (const auto& row : table.rows) values.insert(values.end(), row.begin(), row.end());
        std::string bytes = encodeValues(values, table.layout.encoding);

        auto file = packageDir / path;
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
        // Closing flushes the buffer, so a late write failure shows in the check below and the
        // read back finds the whole file.
        out.close();
        if (!out) {
            errors.push_back(file.string() + ": cannot be written");
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        std::stringstream back;
        back << in.rdbuf();
        if (decodeRecords(back.str(), table.layout.encoding, table.layout.width) != table.rows)
            errors.push_back(file.string() + ": does not read back as " + table.name);
    }
    return errors.size() == before;
}

}  // namespace tesk
