#pragma once
// "TrophySaveData.bin": the earned trophies, the trophies the companion server knows and the
// progress of the two collection trophies, as 4 records, read into TrophyParam at boot.
#include "core/save/SaveFile.h"

namespace tesk {

class TrophySaveData {
public:
    static constexpr const char* FILE_NAME = "TrophySaveData.bin";

    TrophySaveData();
    // Loads the file into TrophyParam, or creates it with nothing earned (first run).
    void TrophyChk();
    // Writes the four arrays, each from its own values; false when the write failed or the file is
    // left alone this run.
    bool TrophySave();

    static std::vector<SaveRecord> Records();
    const SaveFile& File() const { return file_; }

private:
    SaveFile file_;
};

}  // namespace tesk
