#pragma once
// 16-bit PCM WAV files: what the sound generator writes and the library reads the length of.
#include <cstdint>
#include <string>
#include <vector>

namespace tesk {

struct WavInfo {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::uint32_t dataBytes = 0;
    double lengthMs() const;
};

// Reads the header of a PCM WAV file; throws std::runtime_error naming the file when it is not one.
WavInfo readWavInfo(const std::string& path);
// Writes mono 16-bit samples; throws std::runtime_error naming the file when it cannot.
void writeWav(const std::string& path, int sampleRate, const std::vector<std::int16_t>& samples);

}  // namespace tesk
