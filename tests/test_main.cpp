// Test entry: loads the shipped clip and bitmap definitions, then runs the tests, each with a private data folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include "PrivateDataFolder.h"
#include "platform/ClipDefinition.h"
#include "platform/render/BitmapLibrary.h"

namespace {

// Each test starts on a data folder nobody has written yet, and its folder goes when it ends.
class FreshDataFolderPerTest : public ::testing::EmptyTestEventListener {
    std::optional<tesk::testing::PrivateDataFolder> folder_;
    void OnTestStart(const ::testing::TestInfo&) override { folder_.emplace(); }
    void OnTestEnd(const ::testing::TestInfo&) override { folder_.reset(); }
};

}  // namespace

// The build runs each test program to list its tests, without the tests' LSAN_OPTIONS: the caches of
// the font and text libraries (tests/lsan.supp) are let through from here as well, and the D-Bus
// connection's buffers that the window's display stack keeps for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libpango-1.0.so\nleak:libpangoft2-1.0.so\nleak:libpangocairo-1.0.so\n"
           "leak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:libharfbuzz.so\nleak:libcairo.so\nleak:libdbus-1.so\n";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Suite set-ups and anything else outside a test get a private folder too.
    tesk::testing::PrivateDataFolder outsideTests;
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshDataFolderPerTest);
    for (auto& err : tesk::ClipLibrary::global().loadFolder(TESK_SOURCE_DIR "/assets/clips"))
        std::fprintf(stderr, "clip definition error: %s\n", err.c_str());
    // A run that only lists the tests draws no pictures.
    if (!GTEST_FLAG_GET(list_tests))
        for (auto& err : tesk::BitmapLibrary::global().loadFolder(TESK_SOURCE_DIR "/assets/bitmaps"))
            std::fprintf(stderr, "bitmap definition error: %s\n", err.c_str());
    return RUN_ALL_TESTS();
}
