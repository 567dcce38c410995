/*
 * Turns raw file bytes into rows of numbers and back, the encoding alone deciding how many bytes
 * make one value. Decoding passes through double for all three encodings, which holds each 16-bit
 * word, signed byte and float exactly, so the integer version can simply convert the finished
 * rows. Bytes are combined by shifts, which makes the result independent of the machine's byte
 * order.
 */
#include "core/data/BinaryRecords.h"

#include <bit>
#include <cstdint>

namespace tesk {

namespace {
std::size_t itemSize(DataEncoding e) {
    switch (e) {
        case DataEncoding::Word16: return 2;
        case DataEncoding::SignedByte: return 1;
        case DataEncoding::Float32: return 4;
    }
    // The named encodings have all returned by now; a nonzero fallback keeps the division in
    // decodeRecords() defined.
    return 1;
}

double decodeItem(const unsigned char* p, DataEncoding e) {
    switch (e) {
        // The bytes 1 and 44 give 1 * 256 + 44 = 300.
        case DataEncoding::Word16: return (p[0] << 8) | p[1];
        // The cast brings the sign back: byte 255 becomes -1.
        case DataEncoding::SignedByte: return static_cast<std::int8_t>(p[0]);
        case DataEncoding::Float32: {
            std::uint32_t bits = (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) |
                                 (std::uint32_t(p[2]) << 8) | p[3];
            return std::bit_cast<float>(bits);
        }
    }
    return 0;
}
}  // namespace

std::vector<std::vector<double>> decodeRecords(std::string_view bytes, DataEncoding encoding, int width) {
    std::vector<std::vector<double>> records;
    // A width of 0 would never advance the loop below, and a negative one would turn into a huge
    // unsigned number.
    if (width <= 0) return records;
    const std::size_t size = itemSize(encoding);
    const std::size_t items = bytes.size() / size;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t w = static_cast<std::size_t>(width);
    // With Word16 and width 3, 15 bytes make 7 items: records start at 0 and 3, and 6 + 3 > 7 ends
    // the loop, dropping the last item.
    for (std::size_t start = 0; start + w <= items; start += w) {
        std::vector<double> record;
        record.reserve(w);
        for (std::size_t i = start; i < start + w; ++i) record.push_back(decodeItem(data + i * size, encoding));
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<std::vector<int>> decodeIntRecords(std::string_view bytes, DataEncoding encoding, int width) {
    std::vector<std::vector<int>> out;
    for (const auto& record : decodeRecords(bytes, encoding, width)) {
        std::vector<int> r;
        r.reserve(record.size());
        for (double v : record) r.push_back(static_cast<int>(v));
        out.push_back(std::move(r));
    }
    return out;
}

std::string encodeValues(const std::vector<double>& values, DataEncoding encoding) {
    std::string out;
    for (double v : values) {
        switch (encoding) {
            case DataEncoding::Word16: {
                // Going through long makes a negative value wrap, so -1 is stored as 65535;
                // converting a negative double straight to an unsigned type is undefined.
                auto w = static_cast<std::uint16_t>(static_cast<long>(v));
                out += char(w >> 8);
                out += char(w & 0xFF);
                break;
            }
            case DataEncoding::SignedByte: out += char(static_cast<std::int8_t>(static_cast<long>(v))); break;
            case DataEncoding::Float32: {
                auto bits = std::bit_cast<std::uint32_t>(static_cast<float>(v));
                for (int shift = 24; shift >= 0; shift -= 8) out += char((bits >> shift) & 0xFF);
                break;
            }
        }
    }
    return out;
}

std::string joinRow(const std::vector<int>& values) {
    std::string row;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) row += ',';
        row += std::to_string(values[i]);
    }
    return row;
}

}  // namespace tesk
