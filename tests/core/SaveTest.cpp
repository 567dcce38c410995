/*
 * Checks that scores and trophies survive a restart and that damaged save files cost the player as
 * little as possible. The static state in Global and TrophyParam is turned into records,
 * enciphered with the save key and written below the test folder; loading goes the other way and
 * leaves the default where a value cannot be used. A restart is played by resetCoreState followed
 * by a load, so whatever is set afterwards came from disk. Damaged bytes are expected in a copy
 * with ".bad" in its name before the file is written again. Tests that rely on file modes run the
 * save code in a child process without root rights, since root is not held back by them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "CoreTest.h"
#include "core/save/CriptRC4.h"
#include "core/save/SaveDataBynary.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveSettings.h"
#include "core/save/TrophySaveData.h"

namespace tesk::testing {
namespace {

// The helpers write save files directly, without ScoreSave or TrophySave, so that a test can store
// records with wrong keys, values or lengths under the right cipher.
class SaveTest : public CoreTest {
protected:
    std::filesystem::path saved(const std::string& name) { return dir / "files" / name; }
    // A file that is missing or cannot be opened reads as an empty string, so a test that cares
    // about the difference has to check existence as well.
    std::string fileBytes(const std::string& name) {
        std::ifstream in(saved(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void putFile(const std::string& name, const std::string& bytes) {
        // Several tests delete the folder between cases, so it is created again here before the
        // write.
        std::filesystem::create_directories(dir / "files");
        std::ofstream(saved(name), std::ios::binary | std::ios::trunc) << bytes;
    }
    // RC4 combines the text with a key stream by XOR, so the same call also deciphers. Each call
    // starts from a new cipher object and so from the start of the stream.
    static std::string encipher(const std::string& plain) { return CriptRC4(SaveSettings::key).cript(plain); }
    // A score file of these records (and these bytes after them), enciphered with the save key.
    void putScoreRecords(const std::vector<SaveRecord>& records, const std::string& after = "") {
        // `after` is added before enciphering, so the loader sees exactly these bytes once it has
        // deciphered the file.
        putFile(SaveDataBynary::FILE_NAME, encipher(SaveDataBynary().File().serialise(records) + after));
    }
    void putTrophyRecords(const std::vector<SaveRecord>& records) {
        putFile(TrophySaveData::FILE_NAME, encipher(TrophySaveData().File().serialise(records)));
    }
    // The objects can be temporaries because what they load goes into the static state.
    void boot() {
        SaveDataBynary().ScoreChk();
        TrophySaveData().TrophyChk();
    }
    static Amf3Value num(double v) { return Amf3Value::fromNumber(v); }
    static int earnedTrophies() {
        int n = 0;
        // Trophy ids start at 1 and slot 0 stands for no trophy, so the loop includes
        // TROPHY_COUNT. The slots hold 0 or 1, which makes the sum a count.
        for (int id = 1; id <= TrophyParam::TROPHY_COUNT; ++id) n += TrophyParam::T_SUCCESS_ARR[id];
        return n;
    }

    // Runs `body` in a child, without root rights when `unprivileged` (so that file modes really
    // refuse it); returns the child's exit code (`body`'s result; 3: could not drop root, 4: no
    // stderr file) and its stderr.
    int runInChild(const std::function<int()>& body, std::string& err, bool unprivileged = true) {
        const std::string errFile = (dir / "stderr.txt").string();
        // The child works on a copy of the process. What `body` does to the globals is lost when
        // it ends, and only files, stderr and the exit code come back.
        pid_t child = ::fork();
        if (child == 0) {
            // Opened while the child still has its first rights, because the unprivileged user may
            // not be allowed to create a file in the test folder.
            if (!std::freopen(errFile.c_str(), "w", stderr)) ::_exit(4);
            // The group goes first: once the user id is dropped, the process may no longer change
            // its group. A run that is not root has nothing to drop and goes straight on.
            if (unprivileged && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
            int code = body();
            // _exit writes out no stdio buffers, so this is done by hand. A normal exit would also
            // run the test program's own exit handlers a second time, in the child.
            std::fflush(stderr);
            ::_exit(code);
        }
        int status = 0;
        // A failed fork, a failed wait and a child killed by a signal all give -1, which no exit
        // code can equal. `err` is then left as it was.
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
        std::ifstream in(errFile);
        err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        std::filesystem::remove(errFile);
        return WEXITSTATUS(status);
    }
    // The creation records with one value replaced.
    static std::vector<SaveRecord> scoreRecordsWith(const std::string& key, Amf3Value value) {
        // A key that matches no record changes nothing, so a misspelt key in a test would yield a
        // sound file.
        auto records = SaveDataBynary::Records();
        for (auto& [k, v] : records)
            if (k == key) v = value;
        return records;
    }
};

TEST_F(SaveTest, FirstStartCreatesBothFilesAndTheSecondReadsThem) {
    boot();
    EXPECT_TRUE(Global::G_GAME_INIT_FLAG);
    EXPECT_TRUE(std::filesystem::exists(saved("SaveScore.bin")));
    EXPECT_TRUE(std::filesystem::exists(saved("TrophySaveData.bin")));

    // Clears the state in memory, so that the second boot has only the two files to go by.
    resetCoreState();
    ::testing::internal::CaptureStderr();
    // Nothing may be printed here: the files made by the first start have to pass every check of
    // the loader.
    boot();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(Global::G_GAME_INIT_FLAG);
    EXPECT_EQ(Global::G_ENDLESS_STAGE_NUM_RANK_2, 1);
    EXPECT_EQ(Global::G_SOUND_FLAG, -1);
    // A date that was never set must come back as unset, not as a date of 0.
    EXPECT_FALSE(Global::G_INIT_SAVE_DATE);
}

// A round trip would still pass if writer and reader changed in the same way. Comparing with fixed
// bytes catches a change of format that would make existing saves unreadable.
TEST_F(SaveTest, TheFirstScoreRecordIsTheDocumentedBytes) {
    SaveDataBynary().ScoreChk();
    std::string plain = CriptRC4(SaveSettings::key).cript(fileBytes("SaveScore.bin"));
    const unsigned char first[] = {0x0A, 0x0B, 0x01, 0x07, 0x44, 0x69, 0x66, 0x06, 0x03, 0x65,
                                   0x0B, 0x53, 0x63, 0x6F, 0x72, 0x65, 0x04, 0x00, 0x01};
    // The length is given by sizeof because the bytes include a zero, where a plain C string would
    // end.
    EXPECT_EQ(plain.substr(0, sizeof first), std::string(reinterpret_cast<const char*>(first), sizeof first));
}

TEST_F(SaveTest, ValuesRoundTrip) {
    Global::G_EASY_HIGHSCORE = 12345;
    Global::G_HARD_HIGHSCORE = 10000099;
    Global::G_ENDLESS_HISCORE_RANK_3 = 777;
    Global::G_ENDLESS_STAGE_NUM_RANK_1 = 9999;
    Global::G_VOLUME_NUM = 0.5;
    Global::G_SOUND_FLAG = 1;
    // Too large for 32 bits, and the odd 123 at the end would be lost if the value passed through
    // a float.
    Global::G_INIT_SAVE_DATE = 1766620800123.0;
    Global::G_REVIEW_FLAG = 0;
    Global::G_POLICY_BTN_REGIST = 0;
    ASSERT_TRUE(SaveDataBynary().ScoreSave());
    TrophyParam::T_SUCCESS_ARR.set(3, 1);
    // Slot 16 is the last one, so an array written one entry short would lose it.
    TrophyParam::T_SUCCESS_ARR.set(16, 1);
    TrophyParam::T_CONECT_SUCCESS_ARR.set(3, 1);
    TrophyParam::T_ALL_TREANING_CHK_ARR.set(2, 1);
    TrophyParam::T_ALL_LIFE_GET_CHK_ARR.set(4, 1);
    ASSERT_TRUE(TrophySaveData().TrophySave());

    // Without the reset, the values set above would still be in memory and the checks would pass
    // even if nothing had been loaded.
    resetCoreState();
    boot();
    EXPECT_FALSE(Global::G_GAME_INIT_FLAG);
    EXPECT_EQ(Global::G_EASY_HIGHSCORE, 12345);
    EXPECT_EQ(Global::G_HARD_HIGHSCORE, 10000099);
    EXPECT_EQ(Global::G_ENDLESS_HISCORE_RANK_3, 777);
    EXPECT_EQ(Global::G_ENDLESS_STAGE_NUM_RANK_1, 9999);
    EXPECT_EQ(Global::G_VOLUME_NUM, 0.5);
    EXPECT_EQ(Global::G_SOUND_FLAG, 1);
    ASSERT_TRUE(Global::G_INIT_SAVE_DATE);
    EXPECT_EQ(*Global::G_INIT_SAVE_DATE, 1766620800123.0);
    EXPECT_EQ(Global::G_REVIEW_FLAG, 0);
    EXPECT_EQ(Global::G_POLICY_BTN_REGIST, 0);
    EXPECT_EQ(TrophyParam::T_SUCCESS_ARR[3], 1);
    EXPECT_EQ(TrophyParam::T_SUCCESS_ARR[16], 1);
    EXPECT_EQ(TrophyParam::T_SUCCESS_ARR[4], 0);
    EXPECT_EQ(TrophyParam::T_CONECT_SUCCESS_ARR[3], 1);
    EXPECT_EQ(TrophyParam::T_CONECT_SUCCESS_ARR[16], 0) << "each array is written from its own values";
    EXPECT_EQ(TrophyParam::T_ALL_TREANING_CHK_ARR[2], 1);
    EXPECT_EQ(TrophyParam::T_ALL_LIFE_GET_CHK_ARR[4], 1);
}

// Covers a new object for each save as well as one object that saves twice. If the cipher went on
// in its key stream from one save to the next, the second file would differ.
TEST_F(SaveTest, SavingTwiceWritesTheSameBytes) {
    Global::G_VOLUME_NUM = 0.25;
    SaveDataBynary().ScoreSave();
    std::string first = fileBytes("SaveScore.bin");
    SaveDataBynary().ScoreSave();
    EXPECT_EQ(fileBytes("SaveScore.bin"), first);
    TrophySaveData().TrophySave();
    first = fileBytes("TrophySaveData.bin");
    TrophySaveData save;
    save.TrophySave();
    save.TrophySave();
    EXPECT_EQ(fileBytes("TrophySaveData.bin"), first);
}

// A bit flip in a key is damage like any other: the file is kept aside, the record skipped.
TEST_F(SaveTest, AnUnknownKeyIsSkippedAndTheFileKeptAside) {
    auto records = SaveDataBynary::Records();
    // Index 1 is reported as record 2, since the messages count from 1.
    records[1] = {"zzz", num(5)};  // in place of "n"
    records[0].second = num(42);
    putScoreRecords(records);
    // Set before the load to tell the outcomes apart: 3 means the record was skipped, 5 that the
    // unknown key was taken for "n".
    Global::G_NORMAL_HIGHSCORE = 3;
    ::testing::internal::CaptureStderr();
    SaveDataBynary().ScoreChk();
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Global::G_EASY_HIGHSCORE, 42);
    EXPECT_EQ(Global::G_NORMAL_HIGHSCORE, 3);
    EXPECT_TRUE(std::filesystem::exists(saved("SaveScore.bin.bad")));
    EXPECT_NE(err.find("record 2 has the unknown key \"zzz\"; no record for \"n\""), std::string::npos) << err;
}

// Each case spoils a single record of an otherwise sound file: a wrong type, a fraction, a number
// that is not finite, or one just outside its range, such as 10000 stages where 9999 still loads.
TEST_F(SaveTest, OutOfRangeValuesKeepTheirDefaultsAndTheFileIsKeptAside) {
    struct Case {
        const char* key;
        Amf3Value value;
    } cases[] = {
        {"se", num(1.5)},
        {"se", num(std::numeric_limits<double>::quiet_NaN())},
        {"se", Amf3Value::fromString("loud")},
        {"mute", num(0)},
        {"mute", num(2)},
        {"e", num(-5)},
        {"n", num(12.5)},
        {"h", num(3e9)},
        {"stage_1", num(10000)},
        {"date", Amf3Value::fromDate(std::numeric_limits<double>::infinity())},
        {"date", num(5)},
        {"review_ok", num(2)},
        {"policy", num(-1)},
    };
    for (const auto& c : cases) {
        resetCoreState();
        // A ".bad" copy left by the case before would satisfy the check at the end of the loop, so
        // the folder goes first.
        std::filesystem::remove_all(dir / "files");
        putScoreRecords(scoreRecordsWith(c.key, c.value));
        ::testing::internal::CaptureStderr();
        SaveDataBynary().ScoreChk();
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(std::string("\"") + c.key + "\""), std::string::npos) << c.key << ": " << err;
        // The state after the load is put into records before the reset and then compared with the
        // records of the default state. Comparing the encoded bytes covers type and value
        // together, and shows that the bad record changed no other field.
        auto now = SaveDataBynary::Records();
        resetCoreState();
        for (std::size_t i = 0; i < now.size(); ++i)
            EXPECT_EQ(amf3Encode(now[i].second), amf3Encode(SaveDataBynary::Records()[i].second)) << c.key;
        EXPECT_TRUE(std::filesystem::exists(saved("SaveScore.bin.bad"))) << c.key;
    }
}

// Each slot is checked on its own: only a bad or missing one keeps its default.
TEST_F(SaveTest, BadTrophySlotsKeepTheirDefaults) {
    // Builds an array value from plain numbers. With `unsetZero`, entry 0 becomes a value without
    // a number, and that alone must not count as damage.
    auto arr = [](std::vector<int> slots, bool unsetZero) {
        std::vector<Amf3Value> e;
        for (std::size_t i = 0; i < slots.size(); ++i)
            e.push_back(i == 0 && unsetZero ? Amf3Value{} : Amf3Value::fromNumber(slots[i]));
        return Amf3Value::array(e);
    };
    // Slot 0 and sixteen trophies make 17 entries. With 18 the array as a whole is refused, so
    // even its good slots keep their defaults. With 16 entries the slots up to 15 load and only
    // slot 16 is missing.
    std::vector<int> earned17(17, 1);
    std::vector<int> earned18(18, 1);
    struct Case {
        const char* what;
        Amf3Value value;
        int slot3, slot16;  // what the earned array holds after the load
        const char* says;   // the damage named on stderr, or nothing
    } cases[] = {
        {"sixteen slots and the unset 0", arr(earned17, true), 1, 1, nullptr},
        {"too short", arr(std::vector<int>(16, 1), true), 1, 0, "\"trophy_arr\" slots 16 are missing"},
        {"a 2 in it", arr({0, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, true), 0, 1, "slots 3 are missing or not 0 or 1"},
        {"a slot more than the file holds", arr(earned18, true), 0, 0, "an array of 18 entries"},
        {"not an array", Amf3Value::fromNumber(1), 0, 0, "\"trophy_arr\" is not an array"},
    };
    for (const auto& c : cases) {
        resetCoreState();
        std::filesystem::remove_all(dir / "files");
        auto records = TrophySaveData::Records();
        records[0].second = c.value;
        putTrophyRecords(records);
        ::testing::internal::CaptureStderr();
        TrophySaveData().TrophyChk();
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(TrophyParam::T_SUCCESS_ARR[3], c.slot3) << c.what;
        EXPECT_EQ(TrophyParam::T_SUCCESS_ARR[16], c.slot16) << c.what;
        EXPECT_EQ(TrophyParam::T_SUCCESS_ARR[0], 0) << c.what;
        if (c.says) EXPECT_NE(err.find(c.says), std::string::npos) << c.what << ": " << err;
        else EXPECT_EQ(err, "") << c.what;
        // The copy must exist exactly when damage was named: a sound file that leaves a copy is as
        // wrong as a damaged one that leaves none.
        EXPECT_EQ(std::filesystem::exists(saved("TrophySaveData.bin.bad")), c.says != nullptr) << c.what;
    }

    // The associative form: slots keyed by their decimal index.
    resetCoreState();
    Amf3Value assoc = Amf3Value::array({});
    // Only slot 7 is 1, so reading it together with its neighbour 8 shows that the keys are
    // matched to the right slots.
    for (int i = 1; i <= 16; ++i) assoc.members.emplace_back(std::to_string(i), Amf3Value::fromNumber(i == 7));
    auto records = TrophySaveData::Records();
    // Record 3 holds the connect array, so this form is tested on another array than the cases
    // above.
    records[3].second = assoc;
    putTrophyRecords(records);
    TrophySaveData().TrophyChk();
    EXPECT_EQ(TrophyParam::T_CONECT_SUCCESS_ARR[7], 1);
    EXPECT_EQ(TrophyParam::T_CONECT_SUCCESS_ARR[8], 0);
}

TEST_F(SaveTest, DamagedFilesAreKeptAsideAndWhatReadsIsUsed) {
    auto records = scoreRecordsWith("e", num(900));
    // Kept as a named object because `file` refers into it and is used down to the table of cases.
    const SaveDataBynary score;
    const SaveFile& file = score.File();
    // The score 900 sits in the first record, so it shows whether the start of a file was still
    // read after its end was damaged.
    const std::string plain = file.serialise(records);
    const CriptRC4 cipher(SaveSettings::key);
    struct Case {
        const char* what;
        std::string bytes;
        int easyAfter;  // 900 when the first record still reads
    } cases[] = {
        {"junk", std::string(300, '\x5A'), 0},
        {"empty", std::string(), 0},
        {"cut short", cipher.cript(plain.substr(0, plain.size() / 2)), 900},
        {"thirteen records",
         cipher.cript(file.serialise(std::vector<SaveRecord>(records.begin(), records.end() - 1))),
         900},
        {"another key", CriptRC4(u"abcd").cript(plain), 0},
    };
    // RC4 works byte by byte, so half of the text still deciphers correctly and its first record
    // gives 900. Under another key the whole text turns to junk, and the score falls back to 0.
    for (const auto& c : cases) {
        resetCoreState();
        std::filesystem::remove_all(dir / "files");
        putFile("SaveScore.bin", c.bytes);
        ::testing::internal::CaptureStderr();
        SaveDataBynary().ScoreChk();
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("SaveScore.bin.bad"), std::string::npos) << c.what << ": " << err;
        EXPECT_EQ(Global::G_EASY_HIGHSCORE, c.easyAfter) << c.what;
        EXPECT_EQ(Global::G_SOUND_FLAG, -1) << c.what;
        // A damaged file, even an empty one, is not a first start. Only a missing file may set the
        // flag.
        EXPECT_FALSE(Global::G_GAME_INIT_FLAG) << c.what;
        // The copy has to hold the enciphered bytes as they were found, not what the loader made
        // of them.
        EXPECT_EQ(fileBytes("SaveScore.bin.bad"), c.bytes) << c.what;

        // The file was rewritten whole: the next start reads it without complaint.
        resetCoreState();
        ::testing::internal::CaptureStderr();
        SaveDataBynary().ScoreChk();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << c.what;
        EXPECT_EQ(Global::G_EASY_HIGHSCORE, c.easyAfter) << c.what;
    }
}

// The trophy file has its own class and name, so the copy and the flag are checked for it too.
TEST_F(SaveTest, ADamagedTrophyFileIsKeptAsideToo) {
    putFile("TrophySaveData.bin", "not a save");
    ::testing::internal::CaptureStderr();
    TrophySaveData().TrophyChk();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("TrophySaveData.bin.bad"), std::string::npos);
    EXPECT_FALSE(Global::G_GAME_INIT_FLAG);
    EXPECT_EQ(fileBytes("TrophySaveData.bin.bad"), "not a save");
}

TEST_F(SaveTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
    // Gives the failed write an older file that it could destroy.
    SaveDataBynary().ScoreSave();
    const std::string old = fileBytes("SaveScore.bin");
    // Mode 0555 lets the folder be read and entered, but no file can be created or renamed in it.
    ASSERT_EQ(::chmod((dir / "files").c_str(), 0555), 0);
    std::string err;
    int code = runInChild(
        [] {
            // Changes the child's copy of the score only. The parent judges by the exit code and
            // by the bytes on disk.
            Global::G_EASY_HIGHSCORE = 5000;
            return SaveDataBynary().ScoreSave() ? 0 : 1;
        },
        err);
    ::chmod((dir / "files").c_str(), 0755);
    // 1 is the wanted result, as `body` returns it when ScoreSave gives false. Other codes come
    // from runInChild and mean that the test could not be set up.
    EXPECT_EQ(code, 1) << "0: reported success";
    // The old file must be whole: a save that emptied it before failing would have cost the player
    // the earlier score.
    EXPECT_EQ(fileBytes("SaveScore.bin"), old);
    EXPECT_NE(err.find("cannot save SaveScore.bin"), std::string::npos) << err;
}


// What each kind of damage leaves the player: what the game plays with, which copy of the damaged
// bytes is kept aside, and whether the next save (accepting the terms, a new trophy) writes the file.
class SaveDamageTest : public SaveTest {
protected:
    // Both files written sound: 900 on Easy, trophies 1 to 8 earned.
    void putSoundFiles() {
        std::filesystem::remove_all(dir / "files");
        // Reset before writing, so that nothing from an earlier row gets into the files, and again
        // at the end, so that 900 and the trophies can be seen later only if they are loaded.
        resetCoreState();
        Global::G_EASY_HIGHSCORE = 900;
        ASSERT_TRUE(SaveDataBynary().ScoreSave());
        for (int id = 1; id <= 8; ++id) TrophyParam::T_SUCCESS_ARR.set(id, 1);
        ASSERT_TRUE(TrophySaveData().TrophySave());
        resetCoreState();
    }
    std::vector<SaveRecord> soundScoreRecords() { return scoreRecordsWith("e", num(900)); }
    std::vector<SaveRecord> soundTrophyRecords() {
        auto records = TrophySaveData::Records();
        // Slots 1 to 8 are set and slot 0 is left alone, which matches what putSoundFiles stores.
        // Spoiling one earned slot then leaves 7.
        for (int id = 1; id <= 8; ++id) records[0].second.dense[static_cast<std::size_t>(id)] = num(1);
        return records;
    }
    // Every file of the folder whose name starts with `prefix`, with its bytes.
    std::map<std::string, std::string> filesStartingWith(const std::string& prefix) {
        std::map<std::string, std::string> out;
        for (auto& e : std::filesystem::directory_iterator(dir / "files")) {
            std::string n = e.path().filename().string();
            // rfind with position 0 looks for the prefix at the start of the name only. Folders
            // are left out, so the one that stands at ".bad" in one row is not taken for a copy.
            if (n.rfind(prefix, 0) == 0 && e.is_regular_file()) out[n] = fileBytes(n);
        }
        return out;
    }
    // Hands the folder and its files to the user the unprivileged child runs as.
    void handToOrdinaryUser() {
        // The child then owns the folder and the files, so only the modes set by a row can refuse
        // it. Giving files to another user needs root rights.
        for (auto& e : std::filesystem::recursive_directory_iterator(dir / "files"))
            ASSERT_EQ(::lchown(e.path().c_str(), 65534, 65534), 0) << e.path();
        ASSERT_EQ(::chown((dir / "files").c_str(), 65534, 65534), 0);
    }
};

// Each row starts from sound files, spoils one, and lets a child load both and save both. The
// parent then checks what was loaded, where the damaged bytes were kept and whether the file was
// written over. The rule behind all rows: a damaged file may be replaced only once its bytes are
// kept elsewhere.
TEST_F(SaveDamageTest, EachDamageKeepsWhatReadsKeepsTheBytesAsideAndGuardsTheFile) {
    const std::string score = SaveDataBynary::FILE_NAME, trophy = TrophySaveData::FILE_NAME;
    const std::string junk(300, '\x5A');
    struct Row {
        const char* damage;
        // A reference and not a copy, because the loop compares its address with that of `score`
        // to tell the two files apart.
        const std::string& file;
        std::function<void()> spoil;
        bool ordinaryUser;   // file modes only refuse a user without root rights
        int keeps;           // the Easy high score, or the number of earned trophies
        const char* keptAs;  // where the damaged bytes are kept, or nothing
        bool nextSaveWrites;
        const char* says;    // on stderr, or nothing when all is well
    } rows[] = {
        {"none", score, [] {}, false, 900, nullptr, true, nullptr},
        {"a kill mid-save left a temporary file", score,
         [&] { putFile(".SaveScore.bin.Ab12Cd", "half a save"); }, false, 900, nullptr, true,
         nullptr},
        {"unreadable (mode 000)", score,
         [&] { ::chmod(saved("SaveScore.bin").c_str(), 0); }, true, 0, nullptr, false,
         "SaveScore.bin cannot be read"},
        {"junk", score, [&] { putFile(score, junk); }, false, 0, "SaveScore.bin.bad", true,
         "kept aside as SaveScore.bin.bad,"},
        {"cut short", score,
         [&] { putFile(score, fileBytes(score).substr(0, 40)); }, false, 900,
         "SaveScore.bin.bad", true, "record ends early"},
        {"a folder stands at .bad", score,
         [&] {
             // A folder cannot be replaced by a copy, so the next free name, with ".1" at the end,
             // is expected.
             std::filesystem::create_directories(saved("SaveScore.bin.bad"));
             putFile(score, junk);
         },
         false, 0, "SaveScore.bin.bad.1", true, "kept aside as SaveScore.bin.bad.1"},
        {"a second damage", score,
         [&] {
             // The earlier copy may be the only trace of an older save, so the new damage has to
             // go under another name.
             putFile("SaveScore.bin.bad", "the first damage");
             putFile(score, junk);
         },
         false, 0, "SaveScore.bin.bad.1", true, "kept aside as SaveScore.bin.bad.1"},
        {"damage kept aside before, not yet written over", score,
         [&] {
             // A hard link gives the same file a second name, as if a start had kept the copy but
             // had not yet written a new save. The damage is already kept, so ".bad" is expected
             // again and not ".bad.1".
             putFile(score, junk);
             ::link(saved(score).c_str(), saved("SaveScore.bin.bad").c_str());
         },
         false, 0, "SaveScore.bin.bad", true, "kept aside as SaveScore.bin.bad,"},
        {"every copy's name taken", score,
         [&] {
             putFile("SaveScore.bin.bad", "old");
             // Takes ".bad" and the names from ".1" up to MaxKeptCopies - 1, which the message
             // shows to be 9. With no name left the bytes cannot be kept, so the next save must
             // leave the file alone.
             for (int i = 1; i < SaveFile::MaxKeptCopies; ++i) putFile("SaveScore.bin.bad." + std::to_string(i), "old");
             putFile(score, junk);
         },
         false, 0, nullptr, false, "every name up to SaveScore.bin.bad.9 is taken"},
        {"damaged in a read-only folder", score,
         [&] {
             // The junk is written before the folder becomes read-only. No copy can be made in it
             // afterwards, so the damaged file has to stay as it is.
             putFile(score, junk);
             ::chmod((dir / "files").c_str(), 0555);
         },
         true, 0, nullptr, false, "cannot be kept aside (cannot keep SaveScore.bin as SaveScore.bin.bad"},
        {"one trophy slot out of range", trophy,
         [&] {
             // Slot 3 was earned and falls back to 0 because 17 is neither 0 nor 1. The other
             // seven earned slots stay.
             auto records = soundTrophyRecords();
             records[0].second.dense[3] = num(17);
             putTrophyRecords(records);
         },
         false, 7, "TrophySaveData.bin.bad", true, "\"trophy_arr\" slots 3 are missing or not 0 or 1"},
        {"one score value out of range", score,
         [&] {
             auto records = soundScoreRecords();
             // Only the sound volume falls back to its default, and the score of 900 in record 1
             // still counts.
             records[9].second = num(1.5);  // "se"
             putScoreRecords(records);
         },
         false, 900, "SaveScore.bin.bad", true, "the value of \"se\" is out of range"},
        {"a renamed key", score,
         [&] {
             auto records = soundScoreRecords();
             records[1].first = "m";
             putScoreRecords(records);
         },
         false, 900, "SaveScore.bin.bad", true, "record 2 has the unknown key \"m\""},
        {"a repeated key", score,
         [&] {
             auto records = soundScoreRecords();
             // The first record with a key wins: the result stays 900 and does not become 5.
             records[1] = {"e", num(5)};
             putScoreRecords(records);
         },
         false, 900, "SaveScore.bin.bad", true, "record 2 repeats the key \"e\""},
        {"trailing bytes", score,
         [&] { putScoreRecords(soundScoreRecords(), "\x01\x01"); }, false, 900,
         "SaveScore.bin.bad", true, "2 bytes follow the last record"},
        {"oversized", score,
         [&] { putFile(score, std::string(std::size_t(1) << 20, '\x09')); }, false, 0,
         "SaveScore.bin.bad", true, "larger than any save"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.damage);
        putSoundFiles();
        row.spoil();
        // Read after the damage and before the child runs, since these are the bytes that must
        // turn up again in the copy or in the file itself.
        const std::string damaged = fileBytes(row.file);
        const auto keptBefore = filesStartingWith(row.file + ".bad");
        // Comes after the damage, so that files the row has added change owner too.
        if (row.ordinaryUser) handToOrdinaryUser();

        const std::string keepsFile = (dir / "keeps.txt").string();
        // Created by the parent, outside the save folder, because the child may not be allowed to
        // create a file there once it has dropped root.
        std::ofstream{keepsFile};
        ::chmod(keepsFile.c_str(), 0666);  // for the child without root rights
        const bool isScore = &row.file == &score;
        std::string err;
        int code = runInChild(
            [&] {
                std::FILE* out = std::fopen(keepsFile.c_str(), "w");
                if (!out) return 5;
                // The child inherits the parent's globals, so they are cleared before the load.
                resetCoreState();
                boot();
                // Written before the saves, so the number shows what the load alone has left the
                // player.
                std::fprintf(out, "%d", isScore ? Global::G_EASY_HIGHSCORE : earnedTrophies());
                std::fclose(out);
                // Taking damage for a first run would start the player afresh, so it has an exit
                // code of its own.
                if (Global::G_GAME_INIT_FLAG) return 6;
                Global::G_POLICY_BTN_REGIST = 0;  // the terms accepted
                TrophyParam::T_SUCCESS_ARR.set(16, 1);
                // The results are not looked at: some rows want the save to be refused, and the
                // parent finds out from the bytes on disk.
                SaveDataBynary().ScoreSave();
                TrophySaveData().TrophySave();
                return 0;
            },
            err, row.ordinaryUser);
        ::chmod((dir / "files").c_str(), 0700);
        ASSERT_EQ(code, 0) << "3: could not drop root, 5: no result file, 6: taken for a first run\n" << err;
        std::ifstream keeps(keepsFile);
        // If the child wrote nothing, this stays -1, which no row expects.
        int kept = -1;
        keeps >> kept;
        EXPECT_EQ(kept, row.keeps);
        if (row.says) EXPECT_NE(err.find(row.says), std::string::npos) << err;
        else EXPECT_EQ(err, "");

        // Copies kept before stay as they were; the damaged bytes are kept where the row says.
        auto keptAfter = filesStartingWith(row.file + ".bad");
        // Looking up a lost copy gives an empty string, which differs from its old bytes. In the
        // row with the hard link this also shows that the new save did not write through the
        // shared file.
        for (const auto& [name, bytes] : keptBefore) EXPECT_EQ(keptAfter[name], bytes) << name;
        if (row.keptAs) EXPECT_EQ(keptAfter[row.keptAs], damaged) << row.keptAs;
        else EXPECT_EQ(keptAfter.size(), keptBefore.size());
        // Covers the temporary files of this run as well as the one that a killed save left behind
        // in one row.
        EXPECT_TRUE(filesStartingWith("." + row.file + ".").empty()) << "a temporary file is left";

        if (row.nextSaveWrites) {
            ::chmod(saved(row.file).c_str(), 0600);
            resetCoreState();
            ::testing::internal::CaptureStderr();
            boot();
            EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the file written is sound";
            // The child set these two values after its load, so finding them here proves that its
            // own save reached the disk and not just the rewrite done while loading.
            EXPECT_EQ(isScore ? Global::G_POLICY_BTN_REGIST : TrophyParam::T_SUCCESS_ARR[16], isScore ? 0 : 1);
        } else {
            // Here the damaged file is the only place that still holds the player's bytes, so not
            // one of them may change.
            EXPECT_EQ(fileBytes(row.file), damaged) << "written over";
        }
    }
}

}  // namespace
}  // namespace tesk::testing
