#pragma once
// The game's own folder for save files and the device id, made with mode 0700.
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
    // A file of more than `maxBytes` is refused unread (`tooLarge`).
    FileRead read(const std::string& name, std::size_t maxBytes = NoSizeLimit) const;
    // For a file that must stay the user's alone: a link at the name is not followed, and the
    // open file's mode is set to 0600.
    FileRead readPrivate(const std::string& name) const;
    // Replaces the file atomically (temporary file with mode 0600, flush, rename), making the folder on
    // first use. On failure the old file is left as it was and `error` (when given) says why.
    bool write(const std::string& name, const std::string& bytes, std::string* error = nullptr) const;

    enum class Keep {
        Kept,         // `copyName` now holds the file
        AlreadyKept,  // `copyName` held this very file already
        NameTaken,    // something else stands at `copyName`
        Failed,       // the folder refuses (`error` says why)
    };
    // Gives the file a second name without copying it and without replacing anything at `copyName`;
    // a later write of `name` leaves the copy as it was.
    Keep keepCopy(const std::string& name, const std::string& copyName, std::string* error = nullptr) const;
    // Removes the temporary files that writes of `name` left behind when the game was killed mid-write.
    void removeLeftoverTemporaries(const std::string& name) const;

private:
    std::string folder_;
};

}  // namespace tesk
