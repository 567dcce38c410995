#include "FrameSample.h"

#include <algorithm>
#include <set>

namespace tesk {

std::vector<int> sampleFrames(int total, int limit, const std::map<std::string, int>& labels) {
    std::set<int> frames;
    limit = std::max(limit, 2);
    if (total <= limit) {
        for (int f = 1; f <= total; ++f) frames.insert(f);
    } else {
        int head = limit / 2, tail = limit - head;
        for (int f = 1; f <= head; ++f) frames.insert(f);
        // Evenly spaced after the head, the last one on the clip's last frame.
        for (int i = 1; i <= tail; ++i) frames.insert(head + (total - head) * i / tail);
    }
    for (auto& [label, frame] : labels)
        if (frame >= 1 && frame <= total) frames.insert(frame);
    return {frames.begin(), frames.end()};
}

}  // namespace tesk
