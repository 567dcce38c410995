/*
 * Checks a request against the known layouts, reads the bytes, decodes them, applies the data
 * rules and only then calls the caller back. One flag admits a single file at a time, and the
 * first failure closes the loader for good, since load() then returns at once.
 */
#include "core/data/DataFileLoader.h"

#include <cstdio>

#include "platform/services/ServiceAccess.h"

namespace tesk {

void DataFileLoader::fail(std::string message) {
    // The first message wins, so the cause is not overwritten by a later one.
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
    // The token dies with the loader, so a reply that arrives afterwards returns before it touches
    // a member through this.
    std::weak_ptr<bool> alive = alive_;
    services::packageFiles().read(path, [this, alive, layout = *layout, parsed = std::move(parsed)](const FileRead& r) {
        if (alive.expired()) return;
        // Cleared before parsed runs, so that the callback may request the next file itself.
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
        // The rules must run before parsed, or the caller would receive the unreplaced values.
        report(layout.path, applyDataRules(layout.path, records));
        parsed(records);
    });
}

void DataFileLoader::report(const std::string& path, const std::vector<DataProblem>& problems) {
    constexpr std::size_t MaxLines = 20;  // a file of garbage would say the same a hundred times
    for (std::size_t i = 0; i < problems.size() && i < MaxLines; ++i) {
        const auto& p = problems[i];
        // Rows and columns count from 0 in the code and from 1 in the message.
        std::string where = p.row == DataProblem::AllRows ? "" : ", row " + std::to_string(p.row + 1);
        std::string instead = p.replacement ? "using " + std::to_string(static_cast<int>(*p.replacement)) : "played as it is";
        std::fprintf(stderr, "tesk: data file %s%s, column %zu: %s; %s\n", path.c_str(), where.c_str(), p.column + 1,
                     p.message.c_str(), instead.c_str());
    }
    // With 25 problems, 20 are printed and this line reports 5 more.
    if (problems.size() > MaxLines)
        std::fprintf(stderr, "tesk: data file %s: %zu more values the game cannot play\n", path.c_str(),
                     problems.size() - MaxLines);
}

}  // namespace tesk
