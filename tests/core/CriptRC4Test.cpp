#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/save/CriptRC4.h"

namespace tesk {
namespace {

// Textbook RC4 with a plain exchange, as an oracle for the stretches where no entry meets itself.
std::string textbookKeystream(const std::string& key, std::size_t n) {
    std::array<unsigned, 256> s{};
    for (unsigned i = 0; i < 256; ++i) s[i] = i;
    for (unsigned i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + static_cast<unsigned char>(key[i % key.size()])) & 255;
        std::swap(s[i], s[j]);
    }
    std::string out;
    for (unsigned k = 0, i = 0, j = 0; k < n; ++k) {
        i = (i + 1) & 255;
        j = (j + s[i]) & 255;
        std::swap(s[i], s[j]);
        out += char(s[(s[i] + s[j]) & 255]);
    }
    return out;
}

std::string keystream(const std::u16string& key, std::size_t n) { return CriptRC4(key).cript(std::string(n, '\0')); }

TEST(CriptRC4, RoundTripsAnyLength) {
    std::string longer;
    for (int i = 0; i < 700; ++i) longer += char((i * 37 + 11) & 0xFF);
    for (const std::string& plain : {std::string(), std::string("e"), std::string("\x0a\x0b\x01", 3), longer}) {
        CriptRC4 c(u"qolm");
        std::string cipher = c.cript(plain);
        EXPECT_EQ(cipher.size(), plain.size());
        if (plain.size() > 8) {
            EXPECT_NE(cipher, plain);
        }
        EXPECT_EQ(CriptRC4(u"qolm").cript(cipher), plain) << "length " << plain.size();
    }
}

TEST(CriptRC4, PartialLengthLeavesTheRestAlone) {
    const std::string data = "0123456789";
    CriptRC4 c(u"qolm");
    std::string three = c.cript(data, 3);
    EXPECT_EQ(three.substr(3), data.substr(3));
    EXPECT_NE(three.substr(0, 3), data.substr(0, 3));
    EXPECT_EQ(c.cript(data, 0), c.cript(data, 99));
    EXPECT_EQ(c.cript(data, 0).substr(0, 3), three.substr(0, 3));
}

TEST(CriptRC4, KeyedStateIsNotChangedByUse) {
    CriptRC4 c(u"qolm");
    auto before = c.keyCodes();
    std::string once = c.cript("some save bytes");
    EXPECT_EQ(c.keyCodes(), before);
    EXPECT_EQ(c.cript("some save bytes"), once);
}

TEST(CriptRC4, SaveKeyMatchesTextbookWhileNoEntryMeetsItself) {
    // With "qolm" neither the key schedule nor the first 300 stream steps swap an entry with itself.
    EXPECT_EQ(keystream(u"qolm", 300), textbookKeystream("qolm", 300));
}

TEST(CriptRC4, SelfSwapInKeyScheduleZeroesAnEntry) {
    // "ab" meets i == j at steps 74, 158 and 205 of the key schedule.
    // Each of those swaps leaves one more 0, so the state ends holding four of them.
    auto codes = CriptRC4(u"ab").keyCodes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 4) << "the state must stop being a permutation";
    EXPECT_NE(keystream(u"ab", 64), textbookKeystream("ab", 64));
}

TEST(CriptRC4, SelfSwapInStreamChangesTheOutputFromThere) {
    // "abc" first meets i == j at stream step 12.
    std::string ours = keystream(u"abc", 64), plain = textbookKeystream("abc", 64);
    EXPECT_EQ(ours.substr(0, 12), plain.substr(0, 12));
    EXPECT_NE(ours.substr(12), plain.substr(12));
}

TEST(CriptRC4, EmptyKeyIsRefused) { EXPECT_THROW(CriptRC4(u""), std::invalid_argument); }

}  // namespace
}  // namespace tesk
