#pragma once
// The sounds the game can play, by name: the WAV files of a folder, named by their stem.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tesk {

class SoundLibrary {
public:
    struct Entry {
        std::string name;
        std::string path;  // empty for a sound known by its length only (tests)
        double lengthMs = 0;
    };

    // Loads every .wav of `folder`; returns one message per file that could not be read.
    std::vector<std::string> loadFolder(const std::string& folder);
    void add(Entry entry);
    const Entry* find(const std::string& name) const;
    const std::map<std::string, Entry>& entries() const { return entries_; }

private:
    std::map<std::string, Entry> entries_;
};

}  // namespace tesk
