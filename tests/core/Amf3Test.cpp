/*
 * Pins the bytes of the save format and the limits of its reader. Some tests encode a value with
 * amf3Encode and read it back with Amf3Reader, comparing type and content; others hand raw bytes
 * straight to the reader, to reach references, literals and arrays keyed by text. The last ones
 * feed it cut, malformed, deeply nested and oversized input, which must end in Amf3Error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/save/Amf3.h"

namespace tesk {
namespace {

using T = Amf3Value::Type;

// Takes int, since a value above 127 in a list of signed char would be a narrowing error.
// Appending one char at a time also keeps the zero bytes.
std::string bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s += char(v);
    return s;
}

Amf3Value record(const std::string& key, Amf3Value value) {
    return Amf3Value::object({{"Dif", Amf3Value::fromString(key)}, {"Score", std::move(value)}});
}

Amf3Value roundTrip(const Amf3Value& v) { return Amf3Reader(amf3Encode(v)).readRecord(); }

TEST(Amf3, ScoreRecordBytes) {
    EXPECT_EQ(amf3Encode(record("e", Amf3Value::fromNumber(0))),
              bytes({0x0A, 0x0B, 0x01, 0x07, 0x44, 0x69, 0x66, 0x06, 0x03, 0x65, 0x0B, 0x53, 0x63, 0x6F, 0x72, 0x65,
                     0x04, 0x00, 0x01}));
    // -1 stays in the integer form with all 29 bits set, spread over three groups of 7 bits and a
    // last one of 8.
    std::string mute = amf3Encode(record("mute", Amf3Value::fromNumber(-1)));
    EXPECT_NE(mute.find(bytes({0x04, 0xFF, 0xFF, 0xFF, 0xFF})), std::string::npos);
}

TEST(Amf3, NumbersTakeTheIntegerFormOnlyWhenTheyFit) {
    // The integer form holds 29 signed bits, -268435456 to 268435455, and one step beyond either
    // end needs a double. The pairs 127/128, 16383/16384 and 2097151/2097152 lie where the written
    // integer grows by a byte.
    struct Case {
        double value;
        T type;
    } cases[] = {{0, T::Integer},           {127, T::Integer},           {128, T::Integer},
                 {16383, T::Integer},       {16384, T::Integer},         {2097151, T::Integer},
                 {2097152, T::Integer},     {268435455, T::Integer},     {268435456, T::Double},
                 {-1, T::Integer},          {-268435456, T::Integer},    {-268435457, T::Double},
                 {0.5, T::Double},          {9999999, T::Integer},       {1.7e300, T::Double}};
    for (const auto& c : cases) {
        Amf3Value v = Amf3Value::fromNumber(c.value);
        EXPECT_EQ(v.type, c.type) << c.value;
        Amf3Value back = roundTrip(v);
        EXPECT_EQ(back.type, c.type) << c.value;
        EXPECT_EQ(back.number, c.value);
    }
}

TEST(Amf3, DatesNullAndLiterals) {
    Amf3Value date = roundTrip(Amf3Value::fromDate(1766620800123.0));
    EXPECT_EQ(date.type, T::Date);
    EXPECT_EQ(date.number, 1766620800123.0);
    EXPECT_EQ(roundTrip(Amf3Value::null()).type, T::Null);
    for (auto [marker, type] : {std::pair{0x00, T::Undefined}, {0x02, T::False}, {0x03, T::True}})
        EXPECT_EQ(Amf3Reader(bytes({marker})).readRecord().type, type);
}

TEST(Amf3, StringAndDateReferencesWithinARecord) {
    // {a: "xy", b: "xy" (reference 1), c: date, d: the same date (reference 1; the object is 0)}
    std::string in = bytes({0x0A, 0x0B, 0x01, 0x03, 'a', 0x06, 0x05, 'x', 'y', 0x03, 'b', 0x06, 0x02, 0x03, 'c', 0x08,
                            0x01, 0x40, 0x59, 0, 0, 0, 0, 0, 0, 0x03, 'd', 0x08, 0x02, 0x01});
    Amf3Value v = Amf3Reader(in).readRecord();
    ASSERT_EQ(v.members.size(), 4u);
    EXPECT_EQ(v.find("b")->text, "xy");
    EXPECT_EQ(v.find("d")->type, T::Date);
    EXPECT_EQ(v.find("d")->number, 100.0);
}

TEST(Amf3, ArraysWithDenseAndAssociativeParts) {
    Amf3Value dense = roundTrip(Amf3Value::array({Amf3Value{}, Amf3Value::fromNumber(1), Amf3Value::fromNumber(0)}));
    ASSERT_EQ(dense.dense.size(), 3u);
    EXPECT_EQ(dense.dense[0].type, T::Undefined);
    EXPECT_EQ(dense.dense[1].number, 1);

    // An array of no dense part whose slots come by decimal key: {"1": 1, "16": 0}.
    std::string in = bytes({0x09, 0x01, 0x03, '1', 0x04, 0x01, 0x05, '1', '6', 0x04, 0x00, 0x01});
    Amf3Value assoc = Amf3Reader(in).readRecord();
    // The decimal keys stay members and do not become dense slots, so a caller has to look them up
    // by text.
    EXPECT_TRUE(assoc.dense.empty());
    ASSERT_NE(assoc.find("16"), nullptr);
    EXPECT_EQ(assoc.find("1")->number, 1);
}

TEST(Amf3, MembersInEitherOrderAndRecordsOneAfterAnother) {
    Amf3Value swapped = Amf3Value::object({{"Score", Amf3Value::fromNumber(5)}, {"Dif", Amf3Value::fromString("n")}});
    std::string two = amf3Encode(swapped) + amf3Encode(record("h", Amf3Value::fromNumber(7)));
    // One reader takes both records, starting the second where the first ended.
    Amf3Reader r(two);
    Amf3Value first = r.readRecord();
    EXPECT_EQ(first.find("Dif")->text, "n");
    EXPECT_EQ(first.find("Score")->number, 5);
    // The second record has its own string table: "Dif" is written out again, not referenced.
    Amf3Value second = r.readRecord();
    EXPECT_EQ(second.find("Dif")->text, "h");
    EXPECT_TRUE(r.atEnd());
}

TEST(Amf3, TruncatedOrMalformedInputIsRejected) {
    const std::string good = amf3Encode(record("stage_1", Amf3Value::fromNumber(1234567)));
    // Tries each proper prefix, from the empty string to the record without its last byte; none
    // may pass for a whole record.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_THROW(Amf3Reader(good.substr(0, n)).readRecord(), Amf3Error) << "cut at " << n;

    const std::string bad[] = {
        bytes({0x07}),                                   // marker outside the subset
        bytes({0x06, 0x02}),                             // string reference to nothing
        bytes({0x08, 0x00}),                             // date reference to nothing
        bytes({0x0A, 0x01}),                             // object reference
        bytes({0x0A, 0x07, 0x01}),                       // externalizable traits
        bytes({0x09, 0xBF, 0xFF, 0xFF, 0xFF, 0x01}),     // a dense part far longer than the input
        bytes({0x06, 0x7F, 'a'}),                        // string longer than the input
    };
    // The exception's type matters: trying to allocate a claimed length would fail with a
    // different one, and so fail the test.
    for (const auto& b : bad) EXPECT_THROW(Amf3Reader(b).readRecord(), Amf3Error);

    std::string nested;  // arrays of one element nested 100 deep
    // Each level is a complete array header and the innermost element is present, so these 301
    // bytes are well formed and only their depth can be the reason to refuse them.
    for (int i = 0; i < 100; ++i) nested += bytes({0x09, 0x03, 0x01});
    nested += bytes({0x01});
    EXPECT_THROW(Amf3Reader(nested).readRecord(), Amf3Error);
}


// The cap bounds what a crafted file can make the reader build, whatever part holds the entries.
TEST(Amf3, NoArrayOrObjectBeyondTheCap) {
    // Puts n entries in each of three places: an array's dense part, an array's text keys and an
    // object's members.
    auto withEntries = [](int n) {
        Amf3Value dense = Amf3Value::array(std::vector<Amf3Value>(static_cast<std::size_t>(n), Amf3Value::fromNumber(1)));
        Amf3Value assoc = Amf3Value::array({});
        std::vector<std::pair<std::string, Amf3Value>> members;
        for (int i = 0; i < n; ++i) {
            assoc.members.emplace_back(std::to_string(i), Amf3Value::fromNumber(1));
            members.emplace_back("m" + std::to_string(i), Amf3Value::null());
        }
        return std::vector<std::string>{amf3Encode(dense), amf3Encode(assoc), amf3Encode(Amf3Value::object(members))};
    };
    // The cap itself is still allowed: with a cap of 17, 17 entries pass and 18 do not.
    for (const auto& fits : withEntries(17)) EXPECT_NO_THROW(Amf3Reader(fits, 17).readRecord());
    for (const auto& over : withEntries(18)) EXPECT_THROW(Amf3Reader(over, 17).readRecord(), Amf3Error);
}

}  // namespace
}  // namespace tesk
