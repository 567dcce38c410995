#include "app/FolderOptions.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/Printable.h"

namespace tesk {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void refuse(const std::string& option, const std::string& dir, const std::string& why) {
    throw std::runtime_error(option + " " + printable(dir) + ": " + why);
}

// The folder is there, or could be made: the nearest part of the path that exists is a folder.
void folderOrMakeable(const std::string& option, const std::string& dir) {
    std::error_code ec;
    fs::path whole = fs::absolute(dir, ec).lexically_normal();
    if (!whole.has_filename()) whole = whole.parent_path();  // "saves/" names "saves"
    fs::path p = whole;
    while (!fs::exists(p, ec) && p.has_relative_path()) p = p.parent_path();
    if (!fs::exists(p, ec) || fs::is_directory(p, ec)) return;
    refuse(option, dir, p == whole ? "is a file, not a folder" : "lies inside the file " + printable(p.string()));
}

// Writing a file is the only test that holds for every user, root included.
void writable(const std::string& option, const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) refuse(option, dir, "cannot be made: " + ec.message());
    std::string probe = (fs::path(dir) / ".tesk-write-check-XXXXXX").string();
    int fd = mkstemp(probe.data());
    if (fd < 0) refuse(option, dir, "cannot be written");
    close(fd);
    unlink(probe.c_str());
}

}  // namespace

void checkFolderOptions(const Options& opt) {
    std::error_code ec;
    if (!opt.packageDir.empty() && !fs::is_directory(opt.packageDir, ec))
        refuse("--package", opt.packageDir, fs::exists(opt.packageDir, ec) ? "is not a folder" : "no such folder");
    if (!opt.saveDir.empty()) folderOrMakeable("--save-dir", opt.saveDir);
    if (opt.wantsShots()) {
        folderOrMakeable("--out", opt.outDir);
        writable("--out", opt.outDir);
    }
}

}  // namespace tesk
