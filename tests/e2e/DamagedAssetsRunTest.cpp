// The tesk program run from a copy of its folder whose shipped definitions are damaged.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "services/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The game's folder as the build leaves it: the program, its definitions and its data package.
class GameCopy {
public:
    // Each part is brought in according to how the cases use it. The assets are a real recursive
    // copy because the cases overwrite, delete and add files there. The program and the package
    // stay shared with the build folder, so a case that wrote to either through this copy would
    // change the build's own files.
    GameCopy() {
        std::error_code ec;
        // A hard link cannot cross file systems, so when the temporary folder is on another one
        // `ec` is set and the program is copied instead.
        fs::create_hard_link(TESK_BINARY_DIR "/tesk", root() / "tesk", ec);
        if (ec) fs::copy_file(TESK_BINARY_DIR "/tesk", root() / "tesk");
        fs::copy(TESK_BINARY_DIR "/assets", root() / "assets", fs::copy_options::recursive);
        fs::create_directory_symlink(TESK_BINARY_DIR "/package", root() / "package");
    }
    fs::path root() const { return dir_.path(); }
    fs::path clips() const { return root() / "assets/clips"; }

    // Exit code and stderr of a short headless run.
    std::pair<int, std::string> run() const {
        const fs::path err = root() / "stderr.txt";
        std::string cmd = (root() / "tesk").string() + " --headless --frames 20 2>" + err.string();
        int raw = std::system(cmd.c_str());
        std::ifstream in(err);
        std::stringstream ss;
        ss << in.rdbuf();
        // `std::system` returns a wait status, not an exit code. Anything but a normal exit
        // becomes -1, which no case expects, so it cannot pass for a clean run.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ss.str()};
    }

private:
    tesk::testing::TempFolder dir_;
};

// The temporary stream closes at the end of the statement, so the text is on disk before the
// program is started.
void write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::trunc) << text; }

// Exit code 1 is expected where the root scene, the title or the logo is unusable. Damage to other
// definitions must be reported on stderr while the run still ends with 0.
TEST(DamagedAssetsRun, WhatTheGameCannotStartWithoutEndsTheRunNamingIt) {
    struct Case {
        const char* damage;
        std::function<void(const GameCopy&)> spoil;
        int exitCode;
        std::vector<std::string> says;
    } cases[] = {
        {"the root scene's labels removed",
         [](const GameCopy& g) {
             // Well-formed JSON that only lacks labels, so the expected complaint is about
             // "invoke" and not about parsing, as in the next case.
             write(g.clips() / "RootScene.json", R"({"frames": 12, "bounds": [0, 0, 640, 960]})");
         },
         1, {"cannot start: clip RootScene has no label \"invoke\""}},
        {"the root scene not valid JSON",
         [](const GameCopy& g) { write(g.clips() / "RootScene.json", "{\"frames\": 12,"); }, 1,
         {"RootScene.json: not valid JSON", "cannot start: clip RootScene has no loaded definition"}},
        {"the title missing", [](const GameCopy& g) { fs::remove(g.clips() / "mc_title_object.json"); }, 1,
         {"cannot start: clip mc_title_object has no loaded definition"}},
        {"the logo contains itself",
         [](const GameCopy& g) {
             write(g.clips() / "mc_logo_object_1.json",
                   R"({"frames": 90, "children": [{"name": "again", "class": "mc_logo_object_1"}]})");
         },
         1, {"clip \"mc_logo_object_1\" contains itself", "cannot start: clip mc_logo_object_1"}},
        {"two clips that contain each other",
         [](const GameCopy& g) {
             write(g.clips() / "t_ping.json", R"({"children": [{"name": "b", "class": "t_pong"}]})");
             write(g.clips() / "t_pong.json", R"({"children": [{"name": "a", "class": "t_ping"}]})");
         },
         0, {"clips \"t_ping\", \"t_pong\" contain one another"}},
        {"a link to itself among the clips",
         [](const GameCopy& g) { fs::create_symlink("loop.json", g.clips() / "loop.json"); }, 0,
         {"loop.json: Too many levels of symbolic links"}},
        {"a link loop among the bitmaps",
         [](const GameCopy& g) {
             // Link targets are relative to the link's own folder, so a.json leads to b.json and
             // back again without reaching a file.
             fs::create_symlink("b.json", g.root() / "assets/bitmaps/a.json");
             fs::create_symlink("a.json", g.root() / "assets/bitmaps/b.json");
         },
         0, {"bitmaps/a.json: Too many levels of symbolic links", "bitmaps/b.json"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        // A new copy for each case keeps one case's damage out of the next.
        GameCopy game;
        c.spoil(game);
        auto [code, err] = game.run();
        EXPECT_EQ(code, c.exitCode) << err;
        for (const auto& line : c.says) EXPECT_NE(err.find(line), std::string::npos) << line << " in\n" << err;
    }
}

}  // namespace
