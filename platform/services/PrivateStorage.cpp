/*
 * Keeps files in one folder under names that must pass isContainedPath. A write goes to a
 * temporary file beside the target, is flushed, then renamed over it, so a reader finds the old
 * bytes or the new ones and not a mix. keepCopy relies on this: write puts a new file at the name
 * instead of changing the old one in place, so a hard link made earlier still holds the old bytes.
 * removeLeftoverTemporaries looks for the names that temporaryPattern builds, so the two must
 * change together.
 */
#include "platform/services/PrivateStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace tesk {

namespace fs = std::filesystem;

std::string PrivateStorage::defaultFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute value counts; a relative one would make the folder depend on the working
    // directory.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/tesk/files";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/tesk/files";
}

bool PrivateStorage::exists(const std::string& name) const {
    std::error_code ec;
    return isContainedPath(name) && fs::is_regular_file(folder_ + "/" + name, ec);
}

FileRead PrivateStorage::read(const std::string& name, std::size_t maxBytes) const {
    return readInside(folder_, name, maxBytes);
}

FileRead PrivateStorage::readPrivate(const std::string& name) const {
    if (!isContainedPath(name)) return readInside(folder_, name);  // the refusal
    // O_NOFOLLOW makes the open fail on a link at the name itself, and O_NONBLOCK keeps a FIFO
    // there from stalling the call.
    int fd = ::open((folder_ + "/" + name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        FileRead r;
        r.path = name;
        r.error = "cannot open " + name + ": " + std::strerror(errno);
        return r;
    }
    struct stat st {};
    // Works on the descriptor, so the mode is set on the very file that is read, even if the name
    // is replaced meanwhile.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 07777) != 0600) ::fchmod(fd, 0600);
    return readOpenFile(fd, name);
}

namespace {
bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal may interrupt the call before a byte is taken; that calls for another try, not
        // a failure.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the folder and any missing parent, each with mode 0700 whatever the umask.
bool makeFolders(const fs::path& folder, std::string* error) {
    // Filled from the deepest folder up: for a/b/c with only a present it holds a/b/c, a/b, and
    // the reverse loop then makes a/b first.
    std::vector<fs::path> missing;
    std::error_code ec;
    for (fs::path p = folder; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST may mean that another process made the folder first, or that something else
        // stands there; the is_directory check below settles it for the last folder.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST)
            return fail(error, "cannot make " + it->string() + ": " + std::strerror(errno));
        ::chmod(it->c_str(), 0700);
    }
    if (!fs::is_directory(folder, ec)) return fail(error, "cannot make " + folder.string() + ": not a folder");
    return true;
}

// What a write of `name` in `folder` names its temporary file: "<folder>/.<name>.XXXXXX".
std::string temporaryPattern(const fs::path& target) {
    // The temporary shares the target's folder because rename cannot cross file systems.
    std::string tmp = target.parent_path().string();
    tmp += "/.";
    tmp += target.filename().string();
    tmp += ".XXXXXX";
    return tmp;
}

void syncFolder(const fs::path& folder) {
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}
}  // namespace

bool PrivateStorage::write(const std::string& name, const std::string& bytes, std::string* error) const {
    if (!isContainedPath(name)) return fail(error, "refused storage name \"" + name + "\"");
    fs::path target = fs::path(folder_) / name;
    if (!makeFolders(target.parent_path(), error)) return false;

    std::string tmp = temporaryPattern(target);
    // mkstemp fills in the X's inside tmp, so tmp names the real file for the rename and the
    // unlink.
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return fail(error, "cannot write " + name + ": " + std::strerror(errno));
    // The bytes must be on disk before the rename, or a crash could leave the name on an empty or
    // partial file.
    bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    int savedErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(tmp.c_str(), target.c_str()) == 0) {
        // The rename itself reaches the disk with the folder.
        syncFolder(target.parent_path());
        return true;
    }
    // With ok still true only the rename has failed, so errno is fresh; otherwise the value saved
    // before close holds the cause.
    if (ok) savedErrno = errno;
    ::unlink(tmp.c_str());
    return fail(error, "cannot write " + name + ": " + std::strerror(savedErrno));
}

PrivateStorage::Keep PrivateStorage::keepCopy(const std::string& name, const std::string& copyName,
                                              std::string* error) const {
    if (!isContainedPath(name) || !isContainedPath(copyName)) {
        fail(error, "refused storage name \"" + (isContainedPath(name) ? copyName : name) + "\"");
        return Keep::Failed;
    }
    const std::string from = folder_ + "/" + name, to = folder_ + "/" + copyName;
    // A hard link never replaces what stands at its name, and costs no copy however large the file.
    if (::link(from.c_str(), to.c_str()) == 0) {
        syncFolder(fs::path(to).parent_path());
        return Keep::Kept;
    }
    if (errno == EEXIST) {
        struct stat a {}, b {};
        // Equal device and inode numbers mean both names lead to one file. lstat does not follow
        // links, so a symbolic link at the copy's name counts as something else.
        bool same = ::lstat(from.c_str(), &a) == 0 && ::lstat(to.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
                    a.st_ino == b.st_ino;
        return same ? Keep::AlreadyKept : Keep::NameTaken;
    }
    fail(error, "cannot keep " + name + " as " + copyName + ": " + std::strerror(errno));
    return Keep::Failed;
}

// Must not run during a write of the same name, whose live temporary would match too.
void PrivateStorage::removeLeftoverTemporaries(const std::string& name) const {
    if (!isContainedPath(name)) return;
    const fs::path target = fs::path(folder_) / name;
    std::string prefix = ".";
    prefix += target.filename().string();
    prefix += '.';
    std::error_code ec;
    for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        // For a.dat the prefix is ".a.dat.", so ".a.dat.x7Kq2Z" goes on to the type check, while
        // ".a.dat.bak" has the wrong length and stays.
        const std::string file = it->path().filename().string();
        // mkstemp's six letters and digits follow the prefix.
        if (file.size() != prefix.size() + 6 || file.compare(0, prefix.size(), prefix) != 0 ||
            !std::all_of(file.begin() + static_cast<long>(prefix.size()), file.end(),
                         [](unsigned char c) { return std::isalnum(c) != 0; }))
            continue;
        std::error_code typeError;
        if (it->symlink_status(typeError).type() == fs::file_type::regular) ::unlink(it->path().c_str());
    }
}

}  // namespace tesk
