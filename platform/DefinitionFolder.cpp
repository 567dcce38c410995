#include "platform/DefinitionFolder.h"

#include <filesystem>
#include <set>

#include "platform/services/FileRead.h"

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
    // Entries that cannot be looked at (a link to itself, a folder that cannot be opened) are
    // reported and passed over like any other unreadable definition.
    std::set<fs::path> files;  // a stable order, whatever the file system's
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        std::error_code typeError;
        if (it->is_regular_file(typeError)) files.insert(it->path());
        else if (typeError) errors.push_back(it->path().string() + ": " + typeError.message());
    }
    if (ec) errors.push_back(folder + ": " + ec.message() + "; the definitions after it are not read");
    for (auto& path : files) {
        FileRead file = readWholeFile(path.string(), path.string());
        if (!file.ok) {
            errors.push_back(file.error);
            continue;
        }
        try {
            add(path.stem().string(), file.bytes);
        } catch (const std::exception& e) {
            errors.push_back(path.string() + ": " + e.what());
        }
    }
    return errors;
}

}  // namespace tesk
