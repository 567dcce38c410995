#pragma once
// Which frames are written as PNG screenshots, and under what names.
#include <set>
#include <string>

namespace tesk {

class Renderer;

struct ShotSchedule {
    std::set<long long> at;  // these frames
    long long every = 0;     // and every N-th frame (0: none)

    bool any() const { return !at.empty() || every > 0; }
    bool due(long long frame) const { return at.count(frame) || (every > 0 && frame % every == 0); }
};

// `dir/frame_000042.png`
std::string shotPath(const std::string& dir, long long frame);

// Writes the renderer's last frame; false with `error` set when it cannot.
bool writeShot(const Renderer& renderer, const std::string& dir, long long frame, std::string& error);

}  // namespace tesk
