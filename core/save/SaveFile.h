#pragma once
// One save file in private storage: key/value records serialised in AMF3 ("Dif" plus one value
// member) and enciphered whole. Writes replace the file atomically.
//
// A damaged file (one that does not parse, lacks a key, holds an unknown or repeated key or bytes
// after its last record, is larger than any save, or holds a value that had to be put right) is
// kept aside as "<name>.bad" (or ".bad.1" ... when that name is taken) and whatever could be read
// of it is handed back. A file that cannot be read, or is damaged and cannot be kept aside, is
// left alone: saves of it are skipped until a later start reads it.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/save/Amf3.h"

namespace tesk {

using SaveRecord = std::pair<std::string, Amf3Value>;  // "Dif" key, value

class SaveFile {
public:
    // The game writes a few hundred bytes; anything beyond this is not one of its saves.
    static constexpr std::size_t MaxBytes = 4096;
    // The longest array either file holds (the 16 trophies and the unused slot 0).
    static constexpr std::size_t MaxEntries = 17;
    // "<name>.bad" and ".bad.1" to ".bad.9".
    static constexpr int MaxKeptCopies = 10;

    // Puts one record's value where it belongs, adding a line to `repairs` for each value it
    // refused (the field keeps what it holds).
    using Apply = std::function<void(const std::string& key, const Amf3Value& value, std::vector<std::string>& repairs)>;

    SaveFile(std::string name, std::string valueMember, std::vector<std::string> keys, Apply apply);

    enum class Loaded {
        Missing,   // no file yet: the caller creates it
        Sound,     // every record read and applied as it stood
        Repaired,  // damaged and kept aside: the caller writes a sound file from what was read
        Held,      // unreadable, or damaged and not kept aside: the file is left alone this run
    };
    Loaded load() const;
    // Reads a file's bytes, handing each record to `apply`; returns each damage found, in file order.
    std::vector<std::string> decode(const std::string& bytes) const;

    // Serialises and enciphers the records and replaces the file; a failure, or a file held at
    // load, is reported on stderr with the file's name and the old file stays.
    bool save(const std::vector<SaveRecord>& records) const;

    const std::string& name() const { return name_; }
    // Bytes of the records as they are written, before enciphering.
    std::string serialise(const std::vector<SaveRecord>& records) const;

private:
    Loaded keepAside(const std::vector<std::string>& damage) const;

    std::string name_;
    std::string valueMember_;
    std::vector<std::string> keys_;
    Apply apply_;
};

}  // namespace tesk
