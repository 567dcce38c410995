// Shipped files: read whole by relative path, delivered on a later tick, confined to the package folder.
#include <gtest/gtest.h>

#include <optional>

#include "TempFolder.h"
#include "TestRuntime.h"
#include "platform/services/PackageFiles.h"

namespace tesk {
namespace {

class PackageFilesTest : public testing::RuntimeTest {
protected:
    testing::TempFolder dir;
    PackageFiles files{dir.path()};

    // The optional stays empty when nothing arrives within one tick, so callers assert it before
    // looking at ok or bytes. The callback writes to a local by reference, so delivery has to
    // happen before this method returns.
    std::optional<FileRead> readAndPump(const std::string& path) {
        std::optional<FileRead> got;
        files.read(path, [&](const FileRead& r) { got = r; });
        EXPECT_FALSE(got) << "delivered inside the call";
        ticks(1);
        return got;
    }
};

TEST_F(PackageFilesTest, BytesArriveWholeOnTheNextTick) {
    // The explicit length of 9 keeps the leading zero byte: three escaped bytes plus six letters.
    // The literal is split because the b of "binary" is a hex digit and would otherwise be read as
    // part of the \xff escape.
    std::string bytes("\x00\x01\xff" "binary", 9);
    dir.put("Paramater/stage1.dat", bytes);
    auto got = readAndPump("Paramater/stage1.dat");
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->ok) << got->error;
    EXPECT_EQ(got->bytes, bytes);
    EXPECT_EQ(got->path, "Paramater/stage1.dat");
}

TEST_F(PackageFilesTest, MissingFileOrAFolderFailsNamingItsPath) {
    // Creating inner also creates bossdata/boss1 as a folder, which gives the loop a path that
    // exists but is no file.
    dir.put("bossdata/boss1/inner", "x");
    for (const char* path : {"enemy_data/none.dat", "bossdata/boss1"}) {
        auto got = readAndPump(path);
        ASSERT_TRUE(got);
        EXPECT_FALSE(got->ok) << path;
        EXPECT_NE(got->error.find(path), std::string::npos) << got->error;
    }
}

TEST_F(PackageFilesTest, PathsLeavingThePackageAreRefusedEvenWhenTheFileExists) {
    testing::TempFolder outside;
    outside.put("secret", "x");
    // Both temporary folders share one parent, so going up once and down into the other's name
    // reaches the existing secret file. The refusal therefore cannot be mistaken for a missing
    // file.
    std::string climb = "../" + std::filesystem::path(outside.path()).filename().string() + "/secret";
    for (const std::string& path : {outside / "secret", climb, std::string("bossdata/../../x"), std::string("..")}) {
        auto got = readAndPump(path);
        ASSERT_TRUE(got) << path;
        EXPECT_FALSE(got->ok) << path;
        EXPECT_TRUE(got->bytes.empty()) << path;
    }
}

TEST(ContainedPath, AcceptsOnlyRelativePathsThatStayInside) {
    struct Case { const char* path; bool ok; };
    for (auto c : {Case{"Paramater/a.dat", true}, Case{"a..b/c", true}, Case{"./x", true},
                   Case{"", false}, Case{"/etc/passwd", false}, Case{"..", false}, Case{"a/..", false},
                   Case{"a/../b", false}, Case{"../a", false}})
        EXPECT_EQ(isContainedPath(c.path), c.ok) << c.path;
}

}  // namespace
}  // namespace tesk
