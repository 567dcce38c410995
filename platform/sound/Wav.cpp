/*
 * Reads the format and length of PCM WAV files and writes mono 16-bit ones. Reading walks the
 * chunks until it meets the data header and stops there, without loading samples. Numbers are
 * assembled and split byte by byte, so the little-endian file layout does not depend on the
 * machine.
 */
#include "platform/sound/Wav.h"

#include <cstring>
#include <fstream>
#include <stdexcept>

namespace tesk {

namespace {

std::uint32_t le32(const unsigned char* p) {
    // The top byte is widened to unsigned before the shift, as a value of 128 or more would not
    // fit a signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

void put32(std::ofstream& out, std::uint32_t v) {
    unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    out.write(reinterpret_cast<const char*>(b), 4);
}
void put16(std::ofstream& out, std::uint16_t v) {
    unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    out.write(reinterpret_cast<const char*>(b), 2);
}

}  // namespace

double WavInfo::lengthMs() const {
    // One frame holds a sample for every channel. Mono 16-bit gives 2 bytes, so 88200 data bytes
    // at 44100 Hz are 44100 frames, or 1000 ms. A trailing partial frame is dropped by the integer
    // division.
    int frameBytes = channels * bitsPerSample / 8;
    if (sampleRate <= 0 || frameBytes <= 0) return 0;
    return static_cast<double>(dataBytes / frameBytes) * 1000.0 / sampleRate;
}

WavInfo readWavInfo(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot open");
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        throw std::runtime_error(path + ": not a WAV file");
    WavInfo info;
    bool haveFormat = false;
    unsigned char head[8];
    while (in.read(reinterpret_cast<char*>(head), 8)) {
        std::uint32_t size = le32(head + 4);
        if (std::memcmp(head, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            // Leaving the loop here, or at a data chunk with no format before it, leads to the
            // throw at the end.
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) break;
            if (le16(fmt) != 1) throw std::runtime_error(path + ": not PCM");
            info.channels = le16(fmt + 2);
            info.sampleRate = static_cast<int>(le32(fmt + 4));
            info.bitsPerSample = le16(fmt + 14);
            haveFormat = true;
            // Skips what is left of the chunk. Chunks are padded to an even length, and the pad
            // byte is not counted in the size: 17 leaves 1 byte plus 1 pad, 18 leaves 2.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(head, "data", 4) == 0) {
            if (!haveFormat) break;
            info.dataBytes = size;
            return info;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    throw std::runtime_error(path + ": WAV file without format or data");
}

void writeWav(const std::string& path, int sampleRate, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(path + ": cannot write");
    auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 4 for WAVE, 24 for the format chunk
    // and 8 for the data header make 36.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second: one channel of 2 bytes per sample.
    put32(out, static_cast<std::uint32_t>(sampleRate * 2));
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (auto s : samples) put16(out, static_cast<std::uint16_t>(s));
    // Flushing here brings out write errors that buffering would otherwise hide until the stream
    // is destroyed.
    if (!out.flush()) throw std::runtime_error(path + ": cannot write");
}

}  // namespace tesk
