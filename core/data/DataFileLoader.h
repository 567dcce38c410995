#pragma once
// Reads one shipped data file at a time through the package-file service and hands its
// complete records to the caller. A missing or too-short file is a failure that names the file,
// reported once on stderr; the caller's chain then stops where it is.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DataFiles.h"

namespace tesk {

using DataRecords = std::vector<std::vector<double>>;

class DataFileLoader {
public:
    DataFileLoader() = default;
    DataFileLoader(const DataFileLoader&) = delete;
    DataFileLoader& operator=(const DataFileLoader&) = delete;

    // Requests `path`; `parsed` runs on a later tick with the records. Ignored while a file is in flight.
    void load(const std::string& path, std::function<void(const DataRecords&)> parsed);
    bool inFlight() const { return inFlight_; }
    // Empty unless a file failed.
    const std::string& failure() const { return failure_; }

    // Replaces a 0 that data would make a divisor by 1, and says so on stderr.
    static int nonZeroDivisor(int value, const std::string& path, int row, int column);

private:
    void fail(std::string message);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool inFlight_ = false;
    std::string failure_;
};

}  // namespace tesk
