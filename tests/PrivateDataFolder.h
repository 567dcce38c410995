#pragma once
// A fresh folder that stands in for the player's home while it lives: HOME and XDG_DATA_HOME point into
// it, so the saves and the device id that the game, or a `tesk` a test starts, writes land here and never
// in the real data folder. Both variables lead to the same place, `<folder>/.local/share/tesk/files`.
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace tesk::testing {

class PrivateDataFolder {
public:
    PrivateDataFolder() : oldHome_(get("HOME")), oldDataHome_(get("XDG_DATA_HOME")) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tesk-home-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a private data folder in " + pattern);
        path_ = pattern;
        ::setenv("HOME", path_.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (path_ + "/.local/share").c_str(), 1);
    }
    ~PrivateDataFolder() {
        put("HOME", oldHome_);
        put("XDG_DATA_HOME", oldDataHome_);
        makeRemovable(path_);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    PrivateDataFolder(const PrivateDataFolder&) = delete;
    PrivateDataFolder& operator=(const PrivateDataFolder&) = delete;

    // The home of the folder now in force (a fresh one per test).
    static std::string current() { return get("HOME").value_or(""); }

private:
    std::string path_;
    std::optional<std::string> oldHome_, oldDataHome_;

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
    // A test may leave read-only folders behind; opened up first, they can be removed.
    static void makeRemovable(const std::filesystem::path& dir) {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        for (auto& e : fs::directory_iterator(dir, ec))
            if (e.is_directory(ec) && !e.is_symlink(ec)) makeRemovable(e.path());
    }
};

}  // namespace tesk::testing
