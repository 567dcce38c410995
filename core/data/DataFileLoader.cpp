#include "core/data/DataFileLoader.h"

#include <cstdio>

#include "platform/services/ServiceAccess.h"

namespace tesk {

void DataFileLoader::fail(std::string message) {
    if (!failure_.empty()) return;
    failure_ = std::move(message);
    std::fprintf(stderr, "tesk: %s\n", failure_.c_str());
}

void DataFileLoader::load(const std::string& path, std::function<void(const DataRecords&)> parsed) {
    if (inFlight_ || !failure_.empty()) return;
    auto layout = datafiles::layoutOf(path);
    if (!layout) {
        fail("data file " + path + " is not one the game ships");
        return;
    }
    inFlight_ = true;
    std::weak_ptr<bool> alive = alive_;
    services::packageFiles().read(path, [this, alive, layout = *layout, parsed = std::move(parsed)](const FileRead& r) {
        if (alive.expired()) return;
        inFlight_ = false;
        if (!r.ok) {
            fail("cannot read data file " + layout.path + ": " + r.error);
            return;
        }
        DataRecords records = decodeRecords(r.bytes, layout.encoding, layout.width);
        if (static_cast<int>(records.size()) < layout.minRecords) {
            fail("data file " + layout.path + " holds " + std::to_string(records.size()) + " complete records of " +
                 std::to_string(layout.width) + " values; the game needs " + std::to_string(layout.minRecords));
            return;
        }
        parsed(records);
    });
}

int DataFileLoader::nonZeroDivisor(int value, const std::string& path, int row, int column) {
    if (value != 0) return value;
    std::fprintf(stderr, "tesk: data file %s, row %d, column %d: 0 cannot divide; using 1\n", path.c_str(), row,
                 column);
    return 1;
}

}  // namespace tesk
