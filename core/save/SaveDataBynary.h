#pragma once
// "SaveScore.bin": story high scores, the endless top three, volume and mute, the review
// prompt's date and flag and the terms acceptance, as 14 records, read into Global at boot.
#include "core/save/SaveFile.h"

namespace tesk {

class SaveDataBynary {
public:
    static constexpr const char* FILE_NAME = "SaveScore.bin";

    SaveDataBynary();
    // Loads the file into Global, or creates it from the creation values (first run).
    void ScoreChk();
    // Writes all 14 records from Global; false (and a message on stderr) when the write failed or
    // the file is left alone this run.
    bool ScoreSave();

    // The 14 records from the current values of Global, in file order.
    static std::vector<SaveRecord> Records();
    const SaveFile& File() const { return file_; }

private:
    SaveFile file_;
};

}  // namespace tesk
