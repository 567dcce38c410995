/*
 * Keeps the loaded enemy records as text rows; the callback stores them before raising the
 * completion flag, so a caller that sees the flag finds them ready.
 */
#include "core/data/LoadBynary.h"

#include "core/Global.h"

namespace tesk {

// Values are cut to whole numbers before joining.
std::vector<std::string> textRows(const DataRecords& records) {
    std::vector<std::string> rows;
    rows.reserve(records.size());
    for (const auto& record : records) rows.push_back(joinRow(std::vector<int>(record.begin(), record.end())));
    return rows;
}

LoadBynary::LoadBynary(int) {
    reader_->load(datafiles::enemyPattern(Global::G_STORY_EPISODES, Global::G_DIFFICULTY_STRING),
                  [this](const DataRecords& records) {
                      rows_ = textRows(records);
                      comp_ = true;
                  });
}

void LoadBynary::ObjDelete() {
    reader_.reset();
    rows_.clear();
}

}  // namespace tesk
