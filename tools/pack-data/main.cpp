// pack-data: checks the readable tables under data/ and packs them into the game's package folder.
//   pack-data DATA_DIR PACKAGE_DIR   check, then write the binary files
//   pack-data --check DATA_DIR       check only
#include <cstdio>
#include <string>
#include <vector>

#include "tools/pack-data/DataCheck.h"
#include "tools/pack-data/DataPack.h"
#include "tools/pack-data/DataTable.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool checkOnly = !args.empty() && args[0] == "--check";
    if (checkOnly) args.erase(args.begin());
    if (args.size() != (checkOnly ? 1u : 2u)) {
        std::fprintf(stderr, "usage: pack-data DATA_DIR PACKAGE_DIR\n       pack-data --check DATA_DIR\n");
        return 2;
    }
    std::vector<std::string> errors;
    tesk::DataSet data = tesk::readDataSet(args[0], errors);
    for (auto& e : tesk::checkDataSet(data)) errors.push_back(std::move(e));
    for (const auto& w : tesk::dataSetWarnings(data)) std::fprintf(stderr, "pack-data: warning: %s\n", w.c_str());
    if (errors.empty() && !checkOnly) tesk::packDataSet(data, args[1], errors);
    for (const auto& e : errors) std::fprintf(stderr, "pack-data: %s\n", e.c_str());
    if (!errors.empty()) return 1;
    std::printf("pack-data: %zu tables %s\n", data.tables.size(), checkOnly ? "check out" : "packed");
    return 0;
}
