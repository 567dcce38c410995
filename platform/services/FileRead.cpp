#include "platform/services/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

FileRead readWholeFile(const std::string& file, const std::string& shownAs, std::size_t maxBytes) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        FileRead r;
        r.path = shownAs;
        r.error = "cannot open " + shownAs + ": " + std::strerror(errno);
        return r;
    }
    return readOpenFile(fd, shownAs, maxBytes);
}

FileRead readOpenFile(int fd, const std::string& shownAs, std::size_t maxBytes) {
    FileRead r;
    r.path = shownAs;
    auto refuse = [&](std::string why) {
        ::close(fd);
        r.bytes.clear();
        r.error = std::move(why);
        return r;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return refuse("cannot read " + shownAs + ": not a file");
    auto tooLarge = [&](std::size_t size) {
        r.tooLarge = true;
        return refuse(shownAs + " is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
                      " it can be");
    };
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) return tooLarge(static_cast<std::size_t>(st.st_size));
    char buf[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refuse("cannot read " + shownAs + ": " + std::strerror(errno));
        if (n == 0) break;
        r.bytes.append(buf, static_cast<std::size_t>(n));
        // A file that grows while it is read is held to the same limit.
        if (r.bytes.size() > maxBytes) return tooLarge(r.bytes.size());
    }
    ::close(fd);
    r.ok = true;
    return r;
}

FileRead readInside(const std::string& folder, const std::string& relative, std::size_t maxBytes) {
    if (isContainedPath(relative)) return readWholeFile(folder + "/" + relative, relative, maxBytes);
    FileRead r;
    r.path = relative;
    r.error = "refused path \"" + relative + "\": it must be relative and stay inside " + folder;
    return r;
}

}  // namespace tesk
