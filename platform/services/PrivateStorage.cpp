#include "platform/services/PrivateStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace tesk {

namespace fs = std::filesystem;

std::string PrivateStorage::defaultFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/tesk/files";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/tesk/files";
}

bool PrivateStorage::exists(const std::string& name) const {
    std::error_code ec;
    return isContainedPath(name) && fs::is_regular_file(folder_ + "/" + name, ec);
}

FileRead PrivateStorage::read(const std::string& name) const { return readInside(folder_, name); }

namespace {
bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

bool PrivateStorage::write(const std::string& name, const std::string& bytes, std::string* error) const {
    if (!isContainedPath(name)) return fail(error, "refused storage name \"" + name + "\"");
    fs::path target = fs::path(folder_) / name;
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) return fail(error, "cannot make " + target.parent_path().string() + ": " + ec.message());

    std::string tmp = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return fail(error, "cannot write " + name + ": " + std::strerror(errno));
    bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    int savedErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(tmp.c_str(), target.c_str()) == 0) {
        // The rename itself reaches the disk with the folder.
        int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        return true;
    }
    if (ok) savedErrno = errno;
    ::unlink(tmp.c_str());
    return fail(error, "cannot write " + name + ": " + std::strerror(savedErrno));
}

}  // namespace tesk
