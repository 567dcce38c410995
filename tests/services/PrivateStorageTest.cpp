// Private storage: whole-file reads and atomic replacement that never damages the old file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "TempFolder.h"
#include "platform/services/PrivateStorage.h"

namespace tesk {
namespace {

using testing::TempFolder;

TEST(PrivateStorage, WritesMakeTheFolderAndReadBackWhole) {
    TempFolder dir;
    PrivateStorage store(dir / "deep/files");
    EXPECT_FALSE(store.exists("save.dat"));
    EXPECT_FALSE(store.read("save.dat").ok);
    std::string bytes("a\0b\r\n", 5);
    ASSERT_TRUE(store.write("save.dat", bytes));
    EXPECT_TRUE(store.exists("save.dat"));
    EXPECT_EQ(store.read("save.dat").bytes, bytes);
    ASSERT_TRUE(store.write("save.dat", "second"));
    EXPECT_EQ(store.read("save.dat").bytes, "second");
    struct stat st {};
    ASSERT_EQ(::stat((dir / "deep/files/save.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// The write runs in a child without root rights, so that a read-only folder really refuses it.
TEST(PrivateStorage, FailedWriteInReadOnlyFolderKeepsTheOldFile) {
    TempFolder dir;
    dir.put("save.dat", "old save");
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        std::string error;
        bool ok = PrivateStorage(dir.path()).write("save.dat", "new save", &error);
        ::_exit(ok ? 0 : (error.empty() ? 2 : 1));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "0: reported success, 2: failure without a reason, 3: could not drop root";
    EXPECT_EQ(dir.get("save.dat"), "old save");
    EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(PrivateStorage, FailedRenameLeavesNoTemporaryFileBehind) {
    TempFolder dir;
    dir.put("save.dat/inside", "a folder stands where the file should go");
    PrivateStorage store(dir.path());
    std::string error;
    EXPECT_FALSE(store.write("save.dat", "new", &error));
    EXPECT_NE(error.find("save.dat"), std::string::npos) << error;
    EXPECT_EQ(dir.get("save.dat/inside"), "a folder stands where the file should go");
    EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(PrivateStorage, NamesOutsideTheFolderAreRefused) {
    TempFolder dir;
    PrivateStorage store(dir / "files");
    EXPECT_FALSE(store.write("../escaped", "x"));
    EXPECT_FALSE(store.write("/tmp/escaped", "x"));
    EXPECT_FALSE(std::filesystem::exists(dir / "escaped"));
}

TEST(PrivateStorage, DefaultFolderFollowsXdgDataHomeThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    std::string savedXdg = oldXdg ? oldXdg : "";
    ::setenv("XDG_DATA_HOME", "/data/x", 1);
    EXPECT_EQ(PrivateStorage::defaultFolder(), "/data/x/tesk/files");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(PrivateStorage::defaultFolder(), std::string(std::getenv("HOME")) + "/.local/share/tesk/files");
    if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

}  // namespace
}  // namespace tesk
