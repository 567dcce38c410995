#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <fstream>
#include <limits>
#include <sstream>

#include "CoreTest.h"
#include "core/save/CriptRC4.h"
#include "core/save/SaveDataBynary.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveSettings.h"
#include "core/save/TrophySaveData.h"

namespace tesk::testing {
namespace {

class SaveTest : public CoreTest {
protected:
    std::filesystem::path saved(const std::string& name) { return dir / "files" / name; }
    std::string fileBytes(const std::string& name) {
        std::ifstream in(saved(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void putFile(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(dir / "files");
        std::ofstream(saved(name), std::ios::binary) << bytes;
    }
    // A score file of these records, enciphered with the save key.
    void putScoreRecords(const std::vector<SaveRecord>& records) {
        putFile(SaveDataBynary::FILE_NAME,
                CriptRC4(SaveSettings::key).cript(SaveFile(SaveDataBynary::FILE_NAME, "Score", 14).serialise(records)));
    }
    void putTrophyRecords(const std::vector<SaveRecord>& records) {
        putFile(TrophySaveData::FILE_NAME,
                CriptRC4(SaveSettings::key).cript(SaveFile(TrophySaveData::FILE_NAME, "Arr", 4).serialise(records)));
    }
    void boot() {
        SaveDataBynary().ScoreChk();
        TrophySaveData().TrophyChk();
    }
    static Amf3Value num(double v) { return Amf3Value::fromNumber(v); }

    // Runs `body` in a child without root rights, so that file modes really refuse it; returns the
    // child's exit code (`body`'s result; 3: could not drop root, 4: no stderr file) and its stderr.
    int runUnprivileged(const std::function<int()>& body, std::string& err) {
        const std::string errFile = (dir / "stderr.txt").string();
        pid_t child = ::fork();
        if (child == 0) {
            if (!std::freopen(errFile.c_str(), "w", stderr)) ::_exit(4);
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
            int code = body();
            std::fflush(stderr);
            ::_exit(code);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
        std::ifstream in(errFile);
        err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return WEXITSTATUS(status);
    }
    // The creation records with one value replaced.
    static std::vector<SaveRecord> scoreRecordsWith(const std::string& key, Amf3Value value) {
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

    resetCoreState();
    ::testing::internal::CaptureStderr();
    boot();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(Global::G_GAME_INIT_FLAG);
    EXPECT_EQ(Global::G_ENDLESS_STAGE_NUM_RANK_2, 1);
    EXPECT_EQ(Global::G_SOUND_FLAG, -1);
    EXPECT_FALSE(Global::G_INIT_SAVE_DATE);
}

TEST_F(SaveTest, TheFirstScoreRecordIsTheDocumentedBytes) {
    SaveDataBynary().ScoreChk();
    std::string plain = CriptRC4(SaveSettings::key).cript(fileBytes("SaveScore.bin"));
    const unsigned char first[] = {0x0A, 0x0B, 0x01, 0x07, 0x44, 0x69, 0x66, 0x06, 0x03, 0x65,
                                   0x0B, 0x53, 0x63, 0x6F, 0x72, 0x65, 0x04, 0x00, 0x01};
    EXPECT_EQ(plain.substr(0, sizeof first), std::string(reinterpret_cast<const char*>(first), sizeof first));
}

TEST_F(SaveTest, ValuesRoundTrip) {
    Global::G_EASY_HIGHSCORE = 12345;
    Global::G_HARD_HIGHSCORE = 10000099;
    Global::G_ENDLESS_HISCORE_RANK_3 = 777;
    Global::G_ENDLESS_STAGE_NUM_RANK_1 = 9999;
    Global::G_VOLUME_NUM = 0.5;
    Global::G_SOUND_FLAG = 1;
    Global::G_INIT_SAVE_DATE = 1766620800123.0;
    Global::G_REVIEW_FLAG = 0;
    Global::G_POLICY_BTN_REGIST = 0;
    ASSERT_TRUE(SaveDataBynary().ScoreSave());
    TrophyParam::T_SUCCESS_ARR.set(3, 1);
    TrophyParam::T_SUCCESS_ARR.set(16, 1);
    TrophyParam::T_CONECT_SUCCESS_ARR.set(3, 1);
    TrophyParam::T_ALL_TREANING_CHK_ARR.set(2, 1);
    TrophyParam::T_ALL_LIFE_GET_CHK_ARR.set(4, 1);
    ASSERT_TRUE(TrophySaveData().TrophySave());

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

TEST_F(SaveTest, AnUnknownKeyIsSkipped) {
    auto records = SaveDataBynary::Records();
    records[1] = {"zzz", num(5)};  // in place of "n"
    records[0].second = num(42);
    putScoreRecords(records);
    Global::G_NORMAL_HIGHSCORE = 3;
    SaveDataBynary().ScoreChk();
    EXPECT_EQ(Global::G_EASY_HIGHSCORE, 42);
    EXPECT_EQ(Global::G_NORMAL_HIGHSCORE, 3);
    EXPECT_FALSE(std::filesystem::exists(saved("SaveScore.bin.bad")));
}

TEST_F(SaveTest, OutOfRangeValuesKeepTheirDefaults) {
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
        putScoreRecords(scoreRecordsWith(c.key, c.value));
        ::testing::internal::CaptureStderr();
        SaveDataBynary().ScoreChk();
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(std::string("\"") + c.key + "\""), std::string::npos) << c.key << ": " << err;
        auto now = SaveDataBynary::Records();
        resetCoreState();
        for (std::size_t i = 0; i < now.size(); ++i)
            EXPECT_EQ(amf3Encode(now[i].second), amf3Encode(SaveDataBynary::Records()[i].second)) << c.key;
        EXPECT_FALSE(std::filesystem::exists(saved("SaveScore.bin.bad"))) << c.key;
    }
}

TEST_F(SaveTest, BadTrophyArraysKeepTheirDefaults) {
    auto arr = [](std::vector<int> slots, bool unsetZero) {
        std::vector<Amf3Value> e;
        for (std::size_t i = 0; i < slots.size(); ++i)
            e.push_back(i == 0 && unsetZero ? Amf3Value{} : Amf3Value::fromNumber(slots[i]));
        return Amf3Value::array(e);
    };
    std::vector<int> earned17(17, 1);
    struct Case {
        const char* what;
        Amf3Value value;
        bool accepted;
    } cases[] = {
        {"sixteen slots and the unset 0", arr(earned17, true), true},
        {"too short", arr(std::vector<int>(16, 1), true), false},
        {"a 2 in it", arr({0, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, true), false},
        {"not an array", Amf3Value::fromNumber(1), false},
    };
    for (const auto& c : cases) {
        resetCoreState();
        auto records = TrophySaveData::Records();
        records[0].second = c.value;
        putTrophyRecords(records);
        ::testing::internal::CaptureStderr();
        TrophySaveData().TrophyChk();
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(TrophyParam::T_SUCCESS_ARR[16], c.accepted ? 1 : 0) << c.what;
        EXPECT_EQ(TrophyParam::T_SUCCESS_ARR[0], 0) << c.what;
    }

    // The associative form: slots keyed by their decimal index.
    resetCoreState();
    Amf3Value assoc = Amf3Value::array({});
    for (int i = 1; i <= 16; ++i) assoc.members.emplace_back(std::to_string(i), Amf3Value::fromNumber(i == 7));
    auto records = TrophySaveData::Records();
    records[3].second = assoc;
    putTrophyRecords(records);
    TrophySaveData().TrophyChk();
    EXPECT_EQ(TrophyParam::T_CONECT_SUCCESS_ARR[7], 1);
    EXPECT_EQ(TrophyParam::T_CONECT_SUCCESS_ARR[8], 0);
}

TEST_F(SaveTest, DamagedFilesAreKeptAsideAndWhatReadsIsUsed) {
    auto records = scoreRecordsWith("e", num(900));
    const std::string plain = SaveFile("SaveScore.bin", "Score", 14).serialise(records);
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
         cipher.cript(SaveFile("SaveScore.bin", "Score", 14)
                          .serialise(std::vector<SaveRecord>(records.begin(), records.end() - 1))),
         900},
        {"another key", CriptRC4(u"abcd").cript(plain), 0},
    };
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
        EXPECT_FALSE(Global::G_GAME_INIT_FLAG) << c.what;
        EXPECT_EQ(fileBytes("SaveScore.bin.bad"), c.bytes) << c.what;

        // The file was rewritten whole: the next start reads it without complaint.
        resetCoreState();
        ::testing::internal::CaptureStderr();
        SaveDataBynary().ScoreChk();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << c.what;
        EXPECT_EQ(Global::G_EASY_HIGHSCORE, c.easyAfter) << c.what;
    }
}

TEST_F(SaveTest, ADamagedTrophyFileIsKeptAsideToo) {
    putFile("TrophySaveData.bin", "not a save");
    ::testing::internal::CaptureStderr();
    TrophySaveData().TrophyChk();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("TrophySaveData.bin.bad"), std::string::npos);
    EXPECT_FALSE(Global::G_GAME_INIT_FLAG);
    EXPECT_EQ(fileBytes("TrophySaveData.bin.bad"), "not a save");
}

TEST_F(SaveTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
    SaveDataBynary().ScoreSave();
    const std::string old = fileBytes("SaveScore.bin");
    ASSERT_EQ(::chmod((dir / "files").c_str(), 0555), 0);
    std::string err;
    int code = runUnprivileged(
        [] {
            Global::G_EASY_HIGHSCORE = 5000;
            return SaveDataBynary().ScoreSave() ? 0 : 1;
        },
        err);
    ::chmod((dir / "files").c_str(), 0755);
    EXPECT_EQ(code, 1) << "0: reported success";
    EXPECT_EQ(fileBytes("SaveScore.bin"), old);
    EXPECT_NE(err.find("cannot save SaveScore.bin"), std::string::npos) << err;
}

// The folder stays writable, so that a rewrite would show.
TEST_F(SaveTest, AnUnreadableFileIsNeitherKeptAsideNorWrittenOver) {
    Global::G_EASY_HIGHSCORE = 777;
    SaveDataBynary().ScoreSave();
    const std::string old = fileBytes("SaveScore.bin");
    ASSERT_EQ(::chmod((dir / "files").c_str(), 0777), 0);
    ASSERT_EQ(::chmod(saved("SaveScore.bin").c_str(), 0), 0);
    std::string err;
    int code = runUnprivileged(
        [] {
            resetCoreState();
            SaveDataBynary().ScoreChk();
            return Global::G_GAME_INIT_FLAG ? 1 : 0;
        },
        err);
    ::chmod(saved("SaveScore.bin").c_str(), 0600);
    EXPECT_EQ(code, 0) << "1: taken for a first run";
    EXPECT_EQ(fileBytes("SaveScore.bin"), old);
    EXPECT_FALSE(std::filesystem::exists(saved("SaveScore.bin.bad")));
    EXPECT_NE(err.find("SaveScore.bin cannot be read"), std::string::npos) << err;
}

}  // namespace
}  // namespace tesk::testing
