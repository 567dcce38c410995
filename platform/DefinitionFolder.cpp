#include "platform/DefinitionFolder.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace tesk {

std::vector<std::string> loadDefinitions(const std::string& folder, const std::string& kind,
                                         const std::function<void(const std::string&, const std::string&)>& add) {
    namespace fs = std::filesystem;
    std::vector<std::string> errors;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        errors.push_back(folder + ": " + kind + " folder not found");
        return errors;
    }
    std::set<fs::path> files;  // a stable order, whatever the file system's
    for (auto& entry : fs::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.insert(entry.path());
    for (auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        try {
            add(path.stem().string(), ss.str());
        } catch (const std::exception& e) {
            errors.push_back(path.string() + ": " + e.what());
        }
    }
    return errors;
}

}  // namespace tesk
