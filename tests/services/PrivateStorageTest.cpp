// Private storage: whole-file reads and atomic replacement that never damages the old file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>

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
    // The length of 5 keeps the embedded zero byte. Together with the CR and LF it reveals a read
    // or write that stops at a terminator or translates line ends.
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
    // Mode 0555 removes the right to create, rename or delete entries in the folder, even for its
    // owner. The old file itself stays writable by its owner, so an overwrite in place would
    // succeed and be noticed.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must leave through _exit on every path. If it returned, its copy of dir would
    // delete the folder the parent still has to inspect, and the remaining tests would run in two
    // processes.
    if (child == 0) {
        // The group is changed before the user, because a process that has given up root may no
        // longer change its group. A child that was not root to begin with skips both calls.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        std::string error;
        bool ok = PrivateStorage(dir.path()).write("save.dat", "new save", &error);
        ::_exit(ok ? 0 : (error.empty() ? 2 : 1));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code means something only after a normal exit, so a child killed by a signal stops
    // the test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "0: reported success, 2: failure without a reason, 3: could not drop root";
    EXPECT_EQ(dir.get("save.dat"), "old save");
    EXPECT_EQ(dir.entryCount(), 1u);
}

TEST(PrivateStorage, FailedRenameLeavesNoTemporaryFileBehind) {
    TempFolder dir;
    // Putting a file below save.dat makes save.dat itself a folder. A regular file cannot be
    // renamed over a folder, so the write can get as far as its last step and fail there.
    dir.put("save.dat/inside", "a folder stands where the file should go");
    PrivateStorage store(dir.path());
    std::string error;
    EXPECT_FALSE(store.write("save.dat", "new", &error));
    EXPECT_NE(error.find("save.dat"), std::string::npos) << error;
    EXPECT_EQ(dir.get("save.dat/inside"), "a folder stands where the file should go");
    // Only the top level is counted: the save.dat folder is the one entry, and a temporary file
    // left beside it would make two.
    EXPECT_EQ(dir.entryCount(), 1u);
}

// The folder holds the device id and the saves: nobody else may list or read it, whatever the umask.
TEST(PrivateStorage, TheFolderAndItsMissingParentsAreMadeForTheUserAlone) {
    TempFolder dir;
    // With a umask of 0 nothing is masked out, so the modes checked below come from the storage
    // code alone. The umask belongs to the whole process, so the result is kept in a bool and the
    // old mask restored before an assertion can leave the test.
    mode_t old = ::umask(0);
    bool ok = PrivateStorage(dir / "share/tesk/files").write("save.dat", "x");
    ::umask(old);
    ASSERT_TRUE(ok);
    for (const char* folder : {"share", "share/tesk", "share/tesk/files"}) {
        struct stat st {};
        ASSERT_EQ(::stat((dir / folder).c_str(), &st), 0) << folder;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
    }
}

TEST(PrivateStorage, KeepingACopyNeverReplacesWhatStandsAtItsName) {
    TempFolder dir;
    dir.put("save.dat", "damaged");
    dir.put("taken", "someone else's");
    PrivateStorage store(dir.path());
    EXPECT_EQ(store.keepCopy("save.dat", "save.dat.bad"), PrivateStorage::Keep::Kept);
    // Repeating the call with an unchanged source finds the earlier copy and counts as done, while
    // a name that holds something else gives NameTaken. A caller can thus retry without losing
    // either file.
    EXPECT_EQ(store.keepCopy("save.dat", "save.dat.bad"), PrivateStorage::Keep::AlreadyKept);
    EXPECT_EQ(store.keepCopy("save.dat", "taken"), PrivateStorage::Keep::NameTaken);
    EXPECT_EQ(dir.get("taken"), "someone else's");
    std::string error;
    EXPECT_EQ(store.keepCopy("missing.dat", "missing.dat.bad", &error), PrivateStorage::Keep::Failed);
    EXPECT_NE(error.find("missing.dat"), std::string::npos) << error;

    // A later write of the file leaves the copy with the old bytes.
    ASSERT_TRUE(store.write("save.dat", "repaired"));
    EXPECT_EQ(dir.get("save.dat.bad"), "damaged");
    // Same names as in the first call, but the source now says "repaired" and the copy "damaged",
    // so the copy no longer counts as this file's and is left alone.
    EXPECT_EQ(store.keepCopy("save.dat", "save.dat.bad"), PrivateStorage::Keep::NameTaken);
}

TEST(PrivateStorage, LeftoverTemporariesOfANameAreRemovedAndNothingElse) {
    TempFolder dir;
    // A leftover is a dot, the file's name, another dot and exactly six letters or digits.
    // "toolong" has seven characters, "ab-cd!" has six but with punctuation, and the .other.dat
    // entry belongs to another file, so these three stay.
    for (const char* name : {".save.dat.a1B2c3", ".save.dat.zzzzzz", "save.dat", ".save.dat.toolong", ".save.dat.ab-cd!",
                             ".other.dat.a1B2c3", "keep.txt"})
        dir.put(name, "x");
    // The link's name fits the pattern, since link00 is six letters and digits, but it is not a
    // regular file. It must survive, and so must its target.
    ASSERT_EQ(::symlink((dir / "keep.txt").c_str(), (dir / ".save.dat.link00").c_str()), 0);
    PrivateStorage(dir.path()).removeLeftoverTemporaries("save.dat");
    std::set<std::string> left;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"save.dat", ".save.dat.toolong", ".save.dat.ab-cd!", ".other.dat.a1B2c3",
                                           "keep.txt", ".save.dat.link00"}));
}

// A link planted at a private file's name must not hand its target's mode or bytes to the game.
TEST(PrivateStorage, APrivateReadFollowsNoLinkAndTightensTheMode) {
    TempFolder dir;
    dir.put("files/id", "secret");
    // Starting from 0644 shows that the read itself tightens the mode to 0600, and does so without
    // losing the bytes.
    ASSERT_EQ(::chmod((dir / "files/id").c_str(), 0644), 0);
    PrivateStorage store(dir / "files");
    FileRead r = store.readPrivate("id");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.bytes, "secret");
    struct stat st {};
    ASSERT_EQ(::stat((dir / "files/id").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    dir.put("outside", "not the game's");
    ASSERT_EQ(::chmod((dir / "outside").c_str(), 0644), 0);
    ASSERT_EQ(::symlink((dir / "outside").c_str(), (dir / "files/link").c_str()), 0);
    EXPECT_FALSE(store.readPrivate("link").ok);
    // stat follows links and is given the target's own path here. A chmod made through the link
    // would show up as 0600 instead of 0644.
    ASSERT_EQ(::stat((dir / "outside").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u) << "the link's target was changed";
}

TEST(PrivateStorage, AReadWithALimitRefusesALargerFileUnread) {
    TempFolder dir;
    dir.put("big", std::string(5000, 'x'));
    // 5000 bytes exceed the limit of 4096, and tooLarge lets a caller tell this from a missing or
    // unreadable file. The limit is inclusive: the same file passes with a limit of exactly 5000.
    FileRead r = PrivateStorage(dir.path()).read("big", 4096);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.tooLarge);
    EXPECT_TRUE(r.bytes.empty());
    EXPECT_TRUE(PrivateStorage(dir.path()).read("big", 5000).ok);
}

TEST(PrivateStorage, NamesOutsideTheFolderAreRefused) {
    TempFolder dir;
    // The store sits one level below the temporary folder, so "../escaped" would land at
    // dir/escaped, where the last check looks and where cleanup would still remove it.
    PrivateStorage store(dir / "files");
    EXPECT_FALSE(store.write("../escaped", "x"));
    EXPECT_FALSE(store.write("/tmp/escaped", "x"));
    EXPECT_FALSE(std::filesystem::exists(dir / "escaped"));
}

TEST(PrivateStorage, DefaultFolderFollowsXdgDataHomeThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // The value is copied because changing the environment may invalidate the pointer from getenv.
    // Afterwards oldXdg serves only as a flag for whether the variable was set; if it was not, it
    // simply stays unset.
    std::string savedXdg = oldXdg ? oldXdg : "";
    ::setenv("XDG_DATA_HOME", "/data/x", 1);
    EXPECT_EQ(PrivateStorage::defaultFolder(), "/data/x/tesk/files");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(PrivateStorage::defaultFolder(), std::string(std::getenv("HOME")) + "/.local/share/tesk/files");
    if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

}  // namespace
}  // namespace tesk
