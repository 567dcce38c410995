#pragma once
// Settings of the save-file layer.
#include <string>

namespace tesk {

struct SaveSettings {
    SaveSettings() = delete;
    // The key both save files are enciphered with; files written under it are read back under it.
    static inline std::u16string key = u"qolm";
};

}  // namespace tesk
