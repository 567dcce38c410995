#pragma once
// A fresh folder that stands in for the player's home while it lives: HOME and XDG_DATA_HOME point into
// it, so the saves and the device id that the game, or a `tesk` a test starts, writes land here and never
// in the real data folder. Both variables lead to the same place, `<folder>/.local/share/tesk/files`.
#include <stdlib.h>

#include <optional>
#include <string>

#include "services/TempFolder.h"

namespace tesk::testing {

class PrivateDataFolder {
public:
    PrivateDataFolder() : oldHome_(get("HOME")), oldDataHome_(get("XDG_DATA_HOME")) {
        ::setenv("HOME", folder_.path().c_str(), 1);
        ::setenv("XDG_DATA_HOME", (folder_ / ".local/share").c_str(), 1);
    }
    ~PrivateDataFolder() {
        put("HOME", oldHome_);
        put("XDG_DATA_HOME", oldDataHome_);
    }
    PrivateDataFolder(const PrivateDataFolder&) = delete;
    PrivateDataFolder& operator=(const PrivateDataFolder&) = delete;

    // The home of the folder now in force (a fresh one per test).
    static std::string current() { return get("HOME").value_or(""); }

private:
    std::optional<std::string> oldHome_, oldDataHome_;
    TempFolder folder_;

    static std::optional<std::string> get(const char* name) {
        const char* v = ::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    }
    static void put(const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
};

}  // namespace tesk::testing
