/*
 * Prepares and clears up around each test that touches the core's tables or files. SetUp resets
 * the tables, then empties the folder and installs both file services on it; TearDown removes the
 * folder and resets the tables again. A subclass with its own SetUp must call this one first,
 * since dir and the services come from it.
 */
#pragma once
// The core's state is static: every test starts from the launch values, with a fresh runtime
// and, when it needs them, package files and private storage in folders of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "TestRuntime.h"
#include "core/Global.h"
#include "core/tables/EnemyParam.h"
#include "core/tables/OtherParam.h"
#include "core/tables/ScoreParam.h"
#include "core/tables/UiParam.h"
#include "core/trophy/TrophyParam.h"
#include "platform/services/ServiceAccess.h"

namespace tesk::testing {

inline void resetCoreState() {
    Global::reset();
    EnemyParam::reset();
    OtherParam::reset();
    ScoreParam::reset();
    UiParam::reset();
    TrophyParam::reset();
}

class CoreTest : public RuntimeTest {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        resetCoreState();
        // The process id keeps test programs that run side by side out of each other's folder.
        dir = std::filesystem::temp_directory_path() /
              ("tesk-core-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "package");
        services::install(std::make_shared<PackageFiles>((dir / "package").string()));
        services::install(std::make_shared<PrivateStorage>((dir / "files").string()));
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        resetCoreState();
    }

    void writePackageFile(const std::string& relative, const std::string& bytes) {
        auto path = dir / "package" / relative;
        std::filesystem::create_directories(path.parent_path());
        // Binary mode prevents line-end translation. The temporary stream closes at the end of the
        // statement, so the file is complete on return.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Big-endian 16-bit words.
    static std::string words(std::initializer_list<int> values) {
        std::string s;
        for (int v : values) {
            // The high byte goes first: 500 becomes 01 F4.
            s += char((v >> 8) & 0xFF);
            s += char(v & 0xFF);
        }
        return s;
    }
};

}  // namespace tesk::testing
