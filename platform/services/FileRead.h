#pragma once
// The outcome of reading one file whole, and the check on the relative paths callers give.
#include <cstddef>
#include <limits>
#include <string>

namespace tesk {

struct FileRead {
    bool ok = false;
    bool tooLarge = false;  // larger than the reader's limit: nothing was read
    std::string path;       // as the caller named it
    std::string bytes;      // the whole file when ok
    std::string error;      // names the path when not ok
};

inline constexpr std::size_t NoSizeLimit = std::numeric_limits<std::size_t>::max();

// True for a non-empty relative path that stays inside its folder: no leading '/', no ".." part, no NUL.
bool isContainedPath(const std::string& relative);

// Reads `file` whole; `shownAs` is the name used in the error. A file of more than `maxBytes`
// is refused before it is read.
FileRead readWholeFile(const std::string& file, const std::string& shownAs, std::size_t maxBytes = NoSizeLimit);
// The same from a descriptor opened for reading, which it closes.
FileRead readOpenFile(int fd, const std::string& shownAs, std::size_t maxBytes = NoSizeLimit);
// Reads `folder/relative` whole, refusing a relative path that isContainedPath refuses.
FileRead readInside(const std::string& folder, const std::string& relative, std::size_t maxBytes = NoSizeLimit);

}  // namespace tesk
