#pragma once
// Loads the enemy pattern of the current stage and difficulty: one text row per enemy,
// "kind,position,speed,frame,share", the numbers signed.
#include <string>
#include <vector>

#include "core/data/DataFileLoader.h"

namespace tesk {

class LoadBynary {
public:
    // The argument is the caller's story number, not used; stage and difficulty are read now.
    explicit LoadBynary(int storyNumber = 0);
    bool GetComp() const { return comp_; }
    const std::string& GetFailure() const { return reader_ ? reader_->failure() : noFailure_; }
    const std::vector<std::string>& DataGet() const { return rows_; }
    void FlagReset() { comp_ = false; }
    // Drops the reader and the rows.
    void ObjDelete();

private:
    std::unique_ptr<DataFileLoader> reader_ = std::make_unique<DataFileLoader>();
    std::vector<std::string> rows_;
    bool comp_ = false;
    static inline const std::string noFailure_;
};

// Text rows of integer records.
std::vector<std::string> textRows(const DataRecords& records);

}  // namespace tesk
