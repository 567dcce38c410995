#pragma once
// The game's own folder for save files and the device id.
#include <string>

#include "platform/services/FileRead.h"

namespace tesk {

class PrivateStorage {
public:
    explicit PrivateStorage(std::string folder) : folder_(std::move(folder)) {}
    // `$XDG_DATA_HOME/tesk/files`, else `~/.local/share/tesk/files`.
    static std::string defaultFolder();

    const std::string& folder() const { return folder_; }
    // Names are relative paths inside the folder; others are refused (read fails, write returns false).
    bool exists(const std::string& name) const;
    FileRead read(const std::string& name) const;
    // Replaces the file atomically (temporary file with mode 0600, flush, rename), making the folder on
    // first use. On failure the old file is left as it was and `error` (when given) says why.
    bool write(const std::string& name, const std::string& bytes, std::string* error = nullptr) const;

private:
    std::string folder_;
};

}  // namespace tesk
