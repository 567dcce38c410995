/*
 * Locates shipped files through Linux's /proc/self/exe link, using the current directory when that
 * link cannot be read.
 */
#include "platform/Paths.h"

#include <filesystem>

namespace tesk {

std::string executableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return ".";
    return exe.parent_path().string();
}

std::string shippedFolder(const std::string& name, const std::string& fallback) {
    std::error_code ec;
    auto p = std::filesystem::path(executableDir()) / name;
    if (std::filesystem::is_directory(p, ec)) return p.string();
    // Without a fallback, the path is returned even though no such folder was found.
    return fallback.empty() ? p.string() : fallback;
}

}  // namespace tesk
