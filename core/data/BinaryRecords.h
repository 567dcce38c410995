#pragma once
// The shipped data files: fixed-size records without a header, of big-endian unsigned 16-bit
// words, signed bytes (enemy patterns) or big-endian single-precision floats (the range file).
// A trailing odd byte and an incomplete last record are dropped.
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

enum class DataEncoding { Word16, SignedByte, Float32 };

using DataRecords = std::vector<std::vector<double>>;

DataRecords decodeRecords(std::string_view bytes, DataEncoding encoding, int width);
// Integer records of Word16 or SignedByte files.
std::vector<std::vector<int>> decodeIntRecords(std::string_view bytes, DataEncoding encoding, int width);
// The bytes of the given values (each assumed to fit its encoding).
std::string encodeValues(const std::vector<double>& values, DataEncoding encoding);

// The record's values in decimal joined by "," (no spaces, no trailing comma).
std::string joinRow(const std::vector<int>& values);

}  // namespace tesk
