#pragma once
// The part of AMF3 the save records use: anonymous dynamic objects, strings and dates with
// references, integers, doubles, null, and arrays with dense and associative parts. Undefined,
// false and true are read too. Each record is written and read on its own reference tables.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tesk {

struct Amf3Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Amf3Value {
    enum class Type { Undefined, Null, False, True, Integer, Double, String, Date, Array, Object };

    Type type = Type::Undefined;
    double number = 0;  // Integer, Double, and Date (milliseconds since the epoch)
    std::string text;   // String
    std::vector<Amf3Value> dense;                             // Array: elements by position
    std::vector<std::pair<std::string, Amf3Value>> members;  // Object: dynamic members; Array: associative part

    static constexpr double MinInteger = -268435456;  // -2^28
    static constexpr double MaxInteger = 268435455;   // 2^28 - 1

    static Amf3Value null() { return make(Type::Null); }
    // The integer form for whole numbers that fit it, else a double.
    static Amf3Value fromNumber(double v);
    static Amf3Value fromString(std::string s);
    static Amf3Value fromDate(double ms);
    static Amf3Value array(std::vector<Amf3Value> elements);
    static Amf3Value object(std::vector<std::pair<std::string, Amf3Value>> members);

    bool isNumber() const { return type == Type::Integer || type == Type::Double; }
    // The member (of an object) or associative entry (of an array) of that name; null when absent.
    const Amf3Value* find(const std::string& name) const;

private:
    static Amf3Value make(Type t) {
        Amf3Value v;
        v.type = t;
        return v;
    }
};

// One value, serialised with fresh reference tables.
std::string amf3Encode(const Amf3Value& value);

// Reads values one after another; each `readRecord` starts fresh reference tables. Truncated or
// malformed input throws Amf3Error and never reads past the end, nor makes an array (either part)
// or an object of more than `maxEntries` entries.
class Amf3Reader {
public:
    explicit Amf3Reader(std::string_view bytes, std::size_t maxEntries = SIZE_MAX)
        : bytes_(bytes), maxEntries_(maxEntries) {}
    Amf3Value readRecord();
    bool atEnd() const { return pos_ >= bytes_.size(); }
    std::size_t position() const { return pos_; }

private:
    Amf3Value readValue(int depth);
    std::uint8_t readByte();
    std::uint32_t readU29();
    double readDouble();
    std::string readString();
    // Reads "name, value" pairs up to the empty name.
    void readMembers(Amf3Value& into, int depth);
    void checkCount(std::size_t count, const char* what) const;

    std::string_view bytes_;
    std::size_t maxEntries_;
    std::size_t pos_ = 0;
    std::vector<std::string> strings_;
    std::vector<Amf3Value> complexes_;  // dates keep their value; arrays and objects a placeholder
};

}  // namespace tesk
