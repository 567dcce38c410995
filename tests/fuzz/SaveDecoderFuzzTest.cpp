// Seeded random damage to good save files: the decoder never crashes, allocates within a fixed
// bound, and either reads a file cleanly or reports the damage in a form fit for a terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

#include "AllocationCounter.h"
#include "core/CoreTest.h"
#include "core/save/CriptRC4.h"
#include "core/save/SaveDataBynary.h"
#include "core/save/SaveSettings.h"
#include "core/save/TrophySaveData.h"

namespace tesk::testing {
namespace {

constexpr int MutationsPerFile = 3000;
// Far below what a large crafted array once cost (about 190 bytes per byte of file), far above
// what a save of a few hundred bytes needs.
constexpr std::size_t AllocationBound = 256 * 1024;

// One to four edits of the deciphered bytes: flips, overwrites with bytes the format gives meaning
// to, insertions, deletions, repeats and cuts.
std::string mutate(std::string plain, std::mt19937& rng) {
    auto pick = [&](std::size_t n) { return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(rng) : 0; };
    static const unsigned char telling[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x08, 0x09,
                                            0x0A, 0x0B, 0x7F, 0x80, 0xBF, 0xFF};
    for (std::size_t edits = 1 + pick(4); edits > 0; --edits) {
        std::size_t at = pick(plain.size() + 1);
        switch (pick(6)) {
            case 0:
                if (at < plain.size()) plain[at] = static_cast<char>(plain[at] ^ (1 << pick(8)));
                break;
            case 1:
                if (at < plain.size()) plain[at] = static_cast<char>(telling[pick(sizeof telling)]);
                break;
            case 2: {
                std::string extra(1 + pick(8), '\0');
                for (auto& c : extra) c = static_cast<char>(pick(256));
                plain.insert(at, extra);
                break;
            }
            case 3: plain.erase(std::min(at, plain.size()), 1 + pick(16)); break;
            case 4: {
                std::size_t from = pick(plain.size()), n = 1 + pick(32);
                plain.insert(at, plain.substr(from, n));
                break;
            }
            case 5: plain.resize(at); break;
        }
    }
    return plain;
}

// Keys out of the file are quoted escaped: no byte of a message may drive the terminal.
bool fitForATerminal(const std::string& line) {
    return !line.empty() &&
           std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F; });
}

class SaveDecoderFuzzTest : public CoreTest {
protected:
    struct Outcomes {
        int clean = 0, damaged = 0;
    };
    Outcomes fuzz(const SaveFile& file, const std::string& goodPlain, unsigned seed,
                  const std::function<std::vector<SaveRecord>()>& records) {
        std::mt19937 rng(seed);
        const CriptRC4 cipher(SaveSettings::key);
        Outcomes out;
        for (int i = 0; i < MutationsPerFile; ++i) {
            const std::string plain = mutate(goodPlain, rng);
            const std::string bytes = cipher.cript(plain);
            resetCoreState();
            std::vector<std::string> damage;
            {
                AllocationPeak peak;
                damage = file.decode(bytes);
                if (peak.bytes() > AllocationBound)
                    ADD_FAILURE() << "mutation " << i << " of seed " << seed << " took " << peak.bytes() << " bytes";
            }
            if (damage.empty()) {
                // A clean load holds values that save and read back as they are.
                ++out.clean;
                EXPECT_TRUE(file.decode(cipher.cript(file.serialise(records()))).empty()) << "mutation " << i;
            } else {
                ++out.damaged;
                for (const auto& line : damage) EXPECT_TRUE(fitForATerminal(line)) << "mutation " << i << ": " << line;
            }
        }
        return out;
    }
};

TEST_F(SaveDecoderFuzzTest, TheScoreFile) {
    Global::G_EASY_HIGHSCORE = 1234567;
    Global::G_ENDLESS_HISCORE_RANK_1 = 300;
    Global::G_ENDLESS_STAGE_NUM_RANK_1 = 17;
    Global::G_VOLUME_NUM = 0.35;
    Global::G_SOUND_FLAG = 1;
    Global::G_INIT_SAVE_DATE = 1766620800123.0;
    const SaveDataBynary save;
    auto out = fuzz(save.File(), save.File().serialise(SaveDataBynary::Records()), 16, SaveDataBynary::Records);
    EXPECT_GT(out.clean, 0) << "no mutation was harmless";
    EXPECT_GT(out.damaged, MutationsPerFile / 2);
}

TEST_F(SaveDecoderFuzzTest, TheTrophyFile) {
    for (int id = 1; id <= 16; id += 3) TrophyParam::T_SUCCESS_ARR.set(id, 1);
    TrophyParam::T_ALL_LIFE_GET_CHK_ARR.set(2, 1);
    const TrophySaveData save;
    auto out = fuzz(save.File(), save.File().serialise(TrophySaveData::Records()), 17, TrophySaveData::Records);
    EXPECT_GT(out.clean, 0) << "no mutation was harmless";
    EXPECT_GT(out.damaged, MutationsPerFile / 2);
}

// A file built to make the decoder copy as much as it can: a long member name, then arrays of
// arrays of references to it, as many as the entry cap and the size limit let through.
TEST_F(SaveDecoderFuzzTest, TheCostliestFileStaysWithinTheBound) {
    const std::size_t length = 2000;
    std::string plain = "\x0A\x0B\x01";  // an anonymous dynamic object
    plain += static_cast<char>(0x80 | ((length << 1 | 1) >> 7));
    plain += static_cast<char>((length << 1 | 1) & 0x7F);
    plain += std::string(length, 'k');
    const std::string inner = "\x09\x23\x01" + [] {
        std::string refs;
        for (std::size_t i = 0; i < SaveFile::MaxEntries; ++i) refs += std::string("\x06\x00", 2);
        return refs;
    }();
    plain += "\x09\x23\x01";  // an array of 17 such arrays
    for (std::size_t i = 0; i < SaveFile::MaxEntries; ++i) plain += inner;
    plain += '\x01';
    ASSERT_LE(plain.size(), SaveFile::MaxBytes);
    const SaveDataBynary save;
    AllocationPeak peak;
    auto damage = save.File().decode(CriptRC4(SaveSettings::key).cript(plain));
    EXPECT_EQ(damage.front(), "record 1 is not a \"Dif\" record") << "the costly part was not read";
    EXPECT_GT(peak.bytes(), SaveFile::MaxEntries * SaveFile::MaxEntries * length) << "the counter does not count";
    EXPECT_LE(peak.bytes(), 8u * 1024 * 1024);
}

}  // namespace
}  // namespace tesk::testing
