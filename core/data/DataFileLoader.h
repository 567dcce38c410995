#pragma once
// Reads one shipped data file at a time through the package-file service and hands its
// complete records to the caller, each value the game cannot play replaced and named on stderr
// (DataRules). A missing or too-short file is a failure that names the file, reported once on
// stderr; the caller's chain then stops where it is.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DataFiles.h"
#include "core/data/DataRules.h"

namespace tesk {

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

private:
    void fail(std::string message);
    // Names on stderr each value the game cannot play and what it plays instead.
    static void report(const std::string& path, const std::vector<DataProblem>& problems);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool inFlight_ = false;
    std::string failure_;
};

}  // namespace tesk
