#pragma once
// Which frames of a clip a contact sheet shows.
#include <map>
#include <string>
#include <vector>

namespace tesk {

// Every frame of a clip of up to `limit` frames; of a longer one, the first limit/2 frames, then
// limit/2 more evenly spaced up to the last. Labelled frames are always shown. Rising, no repeats.
std::vector<int> sampleFrames(int total, int limit, const std::map<std::string, int>& labels = {});

}  // namespace tesk
