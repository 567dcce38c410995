#include "platform/services/FileRead.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace tesk {

bool isContainedPath(const std::string& relative) {
    if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string::npos) return false;
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        if (relative.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

FileRead readWholeFile(const std::string& file, const std::string& shownAs) {
    FileRead r;
    r.path = shownAs;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        r.error = "cannot open " + shownAs + ": " + std::strerror(errno);
        return r;
    }
    std::ostringstream all;
    all << in.rdbuf();
    if (in.bad()) {
        r.error = "cannot read " + shownAs;
        return r;
    }
    r.bytes = std::move(all).str();
    r.ok = true;
    return r;
}

}  // namespace tesk
