#pragma once
// One save file in private storage: key/value records serialised in AMF3 ("Dif" plus one value
// member) and enciphered whole. Writes replace the file atomically; a damaged file is kept aside
// as "<name>.bad" and whatever could be read of it is handed back.
#include <string>
#include <utility>
#include <vector>

#include "core/save/Amf3.h"

namespace tesk {

using SaveRecord = std::pair<std::string, Amf3Value>;  // "Dif" key, value

class SaveFile {
public:
    SaveFile(std::string name, std::string valueMember, int recordCount);

    struct Loaded {
        bool existed = false;
        // The file did not parse or held fewer records, and was copied to "<name>.bad": it may be
        // written over. An unreadable file is never kept aside nor written over.
        bool keptAside = false;
        std::vector<SaveRecord> records;  // those read before any damage
    };
    Loaded load() const;
    // Serialises and enciphers the records and replaces the file; a failure is reported on
    // stderr with the file's name and the old file stays.
    bool save(const std::vector<SaveRecord>& records) const;

    const std::string& name() const { return name_; }
    // Bytes of the records as they are written, before enciphering.
    std::string serialise(const std::vector<SaveRecord>& records) const;
    // Says on stderr that a value was refused and its field keeps what it holds.
    void refuse(const std::string& key) const;

private:
    std::string name_;
    std::string valueMember_;
    int recordCount_;
};

}  // namespace tesk
