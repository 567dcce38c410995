#pragma once
// The files shipped with the game ("Paramater/...", "enemy_data/...", "bossdata/..."), read by relative path.
#include <functional>
#include <string>

#include "platform/services/FileRead.h"

namespace tesk {

class PackageFiles {
public:
    explicit PackageFiles(std::string folder) : folder_(std::move(folder)) {}
    // `<executable dir>/package`, where the data packer writes at build time.
    static std::string defaultFolder();

    const std::string& folder() const { return folder_; }

    // Reads the file whole; `done` gets the bytes or an error naming the path on a later tick
    // (through Runtime::post), never inside this call. Absolute paths and ".." are refused.
    void read(const std::string& relative, std::function<void(const FileRead&)> done) const;
    // The same, at once, for tools and loaders that run outside a tick.
    FileRead readNow(const std::string& relative) const;

private:
    std::string folder_;
};

}  // namespace tesk
