#pragma once
// The outcome of reading one file whole, and the check on the relative paths callers give.
#include <string>

namespace tesk {

struct FileRead {
    bool ok = false;
    std::string path;   // as the caller named it
    std::string bytes;  // the whole file when ok
    std::string error;  // names the path when not ok
};

// True for a non-empty relative path that stays inside its folder: no leading '/', no ".." part, no NUL.
bool isContainedPath(const std::string& relative);

// Reads `file` whole; `shownAs` is the name used in the error.
FileRead readWholeFile(const std::string& file, const std::string& shownAs);
// Reads `folder/relative` whole, refusing a relative path that isContainedPath refuses.
FileRead readInside(const std::string& folder, const std::string& relative);

}  // namespace tesk
