/*
 * Names a frame's PNG and writes it, creating the directory first.
 */
#include "platform/render/Screenshots.h"

#include <cstdio>
#include <filesystem>

#include "platform/render/Renderer.h"

namespace tesk {

std::string shotPath(const std::string& dir, long long frame) {
    char name[32];
    // Six digits are a minimum: frame 1234567 gives frame_1234567.png, and the longest long long
    // still fits in 32 bytes.
    std::snprintf(name, sizeof name, "frame_%06lld.png", frame);
    return (std::filesystem::path(dir) / name).string();
}

bool writeShot(const Renderer& renderer, const std::string& dir, long long frame, std::string& error) {
    std::error_code ec;
    // A directory that already exists is no error.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        error = dir + ": " + ec.message();
        return false;
    }
    return renderer.writePng(shotPath(dir, frame), error);
}

}  // namespace tesk
