/*
 * Asks the running system for its name and build properties, with a fixed name or an empty result
 * on failure.
 */
#include "platform/services/DeviceFacts.h"

#include <sys/utsname.h>

#include <filesystem>

#include "platform/services/FileRead.h"

namespace tesk {

std::string systemOsName() {
    utsname u{};
    if (::uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

std::optional<std::string> readBuildProperties(const std::vector<std::string>& candidates) {
    for (const auto& path : candidates) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        FileRead r = readWholeFile(path, path);
        // The first file that exists decides; a failed read does not move on to the next.
        if (!r.ok) return std::nullopt;
        return r.bytes;
    }
    return std::nullopt;
}

}  // namespace tesk
