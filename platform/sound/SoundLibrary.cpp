/*
 * Maps sound names to files and lengths, reading only WAV headers and no samples.
 */
#include "platform/sound/SoundLibrary.h"

#include <filesystem>
#include <stdexcept>

#include "platform/sound/Wav.h"

namespace tesk {

std::vector<std::string> SoundLibrary::loadFolder(const std::string& folder) {
    std::vector<std::string> errors;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    // An unreadable folder yields a single message and leaves the entries as they were.
    if (ec) return {folder + ": cannot read the sound folder"};
    for (const auto& file : it) {
        if (file.path().extension() != ".wav") continue;
        // One bad file costs only its own entry; the message it threw is collected and the loop
        // goes on.
        try {
            add({file.path().stem().string(), file.path().string(), readWavInfo(file.path().string()).lengthMs()});
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    }
    return errors;
}

// A later entry of the same name replaces the earlier one.
void SoundLibrary::add(Entry entry) { entries_[entry.name] = std::move(entry); }

const SoundLibrary::Entry* SoundLibrary::find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace tesk
