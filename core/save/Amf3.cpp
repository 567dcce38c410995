/*
 * Writes and reads value trees in the AMF3 binary format. Encoding runs a new Writer recursively
 * over the tree, while Amf3Reader moves one shared position through its bytes and throws Amf3Error
 * on input it cannot take. Both sides number strings in order of first appearance, so their tables
 * must grow by the same rule or references would point at the wrong text. Starting a record clears
 * the reader's tables but not its position, so repeated calls read consecutive records.
 */
#include "core/save/Amf3.h"

#include <bit>
#include <cmath>
#include <map>

namespace tesk {

namespace {
// These numbers go into the stream as they stand; changing one would make existing records
// unreadable.
enum Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
};
// Inline object, inline traits, not externalizable, dynamic, no sealed members.
constexpr std::uint32_t DynamicInlineTraits = 0x0B;
// Bounds the reader's recursion: the outermost value has depth 0, and a value at depth 33 is
// refused.
constexpr int MaxDepth = 32;

// Serves a single encoding, because the string table must start empty for each record.
class Writer {
public:
    std::string out;

    void value(const Amf3Value& v) {
        using T = Amf3Value::Type;
        switch (v.type) {
            case T::Undefined: out += char(Undefined); break;
            case T::Null: out += char(Null); break;
            case T::False: out += char(False); break;
            case T::True: out += char(True); break;
            case T::Integer:
                out += char(Integer);
                // The mask keeps the low 29 bits of the two's complement form, so -1 is written as
                // 0x1FFFFFFF.
                u29(static_cast<std::uint32_t>(static_cast<std::int32_t>(v.number)) & 0x1FFFFFFF);
                break;
            case T::Double:
                out += char(Double);
                dbl(v.number);
                break;
            case T::String:
                out += char(String);
                str(v.text);
                break;
            case T::Date:
                out += char(Date);
                // The low bit marks a value written in place; the writer never emits references to
                // earlier dates.
                u29(1);
                dbl(v.number);
                break;
            case T::Array:
                out += char(Array);
                // The count is shifted to make room for the in-place bit, so three elements give
                // 7. Named members come next, and the dense elements follow the empty name.
                u29(static_cast<std::uint32_t>(v.dense.size() << 1) | 1);
                for (const auto& [name, item] : v.members) {
                    str(name);
                    value(item);
                }
                // The empty name ends the named part, so no member may itself have an empty name.
                str("");
                for (const auto& item : v.dense) value(item);
                break;
            case T::Object:
                out += char(Object);
                u29(DynamicInlineTraits);
                str("");  // anonymous class
                for (const auto& [name, item] : v.members) {
                    str(name);
                    value(item);
                }
                str("");
                break;
        }
    }

private:
    // Seven bits go in each byte with the high bit meaning more follow, except that a fourth byte
    // carries eight. 300 becomes 0x82 0x2C. The value must fit in 29 bits.
    void u29(std::uint32_t v) {
        if (v < 0x80) {
            out += char(v);
        } else if (v < 0x4000) {
            out += char(((v >> 7) & 0x7F) | 0x80);
            out += char(v & 0x7F);
        } else if (v < 0x200000) {
            out += char(((v >> 14) & 0x7F) | 0x80);
            out += char(((v >> 7) & 0x7F) | 0x80);
            out += char(v & 0x7F);
        } else {
            out += char(((v >> 22) & 0x7F) | 0x80);
            out += char(((v >> 15) & 0x7F) | 0x80);
            out += char(((v >> 8) & 0x7F) | 0x80);
            out += char(v & 0xFF);
        }
    }
    void dbl(double d) {
        // Shifting from the top writes the high byte first whatever the machine's own byte order.
        auto bits = std::bit_cast<std::uint64_t>(d);
        for (int shift = 56; shift >= 0; shift -= 8) out += char((bits >> shift) & 0xFF);
    }
    // The empty string is never put in the table nor referenced.
    void str(const std::string& s) {
        // The first use writes the length and the bytes, a repeat only the index: "ab" as the
        // first string gives 05 61 62, and its second use gives 00.
        if (!s.empty()) {
            auto it = strings_.find(s);
            if (it != strings_.end()) {
                u29(static_cast<std::uint32_t>(it->second << 1));
                return;
            }
            strings_.emplace(s, strings_.size());
        }
        u29(static_cast<std::uint32_t>(s.size() << 1) | 1);
        out += s;
    }

    std::map<std::string, std::size_t> strings_;
};
}  // namespace

Amf3Value Amf3Value::fromNumber(double v) {
    Amf3Value r;
    // Negative zero is kept as a double because the integer form would lose its sign.
    bool whole = std::isfinite(v) && std::trunc(v) == v && !(v == 0 && std::signbit(v));
    r.type = whole && v >= MinInteger && v <= MaxInteger ? Type::Integer : Type::Double;
    r.number = v;
    return r;
}

Amf3Value Amf3Value::fromString(std::string s) {
    Amf3Value r = make(Type::String);
    r.text = std::move(s);
    return r;
}

Amf3Value Amf3Value::fromDate(double ms) {
    Amf3Value r = make(Type::Date);
    r.number = ms;
    return r;
}

Amf3Value Amf3Value::array(std::vector<Amf3Value> elements) {
    Amf3Value r = make(Type::Array);
    r.dense = std::move(elements);
    return r;
}

Amf3Value Amf3Value::object(std::vector<std::pair<std::string, Amf3Value>> m) {
    Amf3Value r = make(Type::Object);
    r.members = std::move(m);
    return r;
}

// Searches the named members only, not the dense elements. The first of several equal names wins,
// and the pointer holds only while the member list is unchanged.
const Amf3Value* Amf3Value::find(const std::string& name) const {
    for (const auto& [key, v] : members)
        if (key == name) return &v;
    return nullptr;
}

std::string amf3Encode(const Amf3Value& value) {
    Writer w;
    w.value(value);
    return std::move(w.out);
}

Amf3Value Amf3Reader::readRecord() {
    strings_.clear();
    complexes_.clear();
    return readValue(0);
}

std::uint8_t Amf3Reader::readByte() {
    if (pos_ >= bytes_.size()) throw Amf3Error("record ends early at byte " + std::to_string(pos_));
    return static_cast<std::uint8_t>(bytes_[pos_++]);
}

std::uint32_t Amf3Reader::readU29() {
    std::uint32_t v = 0;
    for (int i = 0; i < 3; ++i) {
        std::uint8_t b = readByte();
        v = (v << 7) | (b & 0x7F);
        if (!(b & 0x80)) return v;
    }
    // A fourth byte has no continuation bit, so all eight of its bits are data: 21 + 8 makes 29.
    return (v << 8) | readByte();
}

double Amf3Reader::readDouble() {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | readByte();
    return std::bit_cast<double>(bits);
}

std::string Amf3Reader::readString() {
    std::uint32_t ref = readU29();
    if (!(ref & 1)) {
        std::size_t index = ref >> 1;
        if (index >= strings_.size()) throw Amf3Error("string reference " + std::to_string(index) + " is unknown");
        return strings_[index];
    }
    std::size_t length = ref >> 1;
    // Comparing with the bytes left avoids adding a length to the position, and the subtraction
    // cannot wrap because the position never passes the end.
    if (length > bytes_.size() - pos_) throw Amf3Error("string runs past the end of the record");
    std::string s(bytes_.substr(pos_, length));
    pos_ += length;
    // Skipping the empty string keeps the indices in step with the writer's table.
    if (!s.empty()) strings_.push_back(s);
    return s;
}

void Amf3Reader::checkCount(std::size_t count, const char* what) const {
    if (count > maxEntries_)
        throw Amf3Error(std::string("an ") + what + " of " + std::to_string(count) + " entries at byte " +
                        std::to_string(pos_) + " is longer than any this file holds");
}

void Amf3Reader::readMembers(Amf3Value& into, int depth) {
    // Testing the size plus one refuses the entry that would pass the limit before its value is
    // read.
    for (std::string name = readString(); !name.empty(); name = readString()) {
        checkCount(into.members.size() + 1, into.type == Amf3Value::Type::Array ? "array" : "object");
        into.members.emplace_back(name, readValue(depth + 1));
    }
}

Amf3Value Amf3Reader::readValue(int depth) {
    if (depth > MaxDepth) throw Amf3Error("values nested too deeply");
    std::size_t at = pos_;
    std::uint8_t marker = readByte();
    Amf3Value v;
    using T = Amf3Value::Type;
    switch (marker) {
        case Undefined: v.type = T::Undefined; return v;
        case Null: v.type = T::Null; return v;
        case False: v.type = T::False; return v;
        case True: v.type = T::True; return v;
        case Integer: {
            std::uint32_t u = readU29();
            v.type = T::Integer;
            // Bit 28 is the sign: 0x10000000 reads as -268435456, while 0x0FFFFFFF stays positive.
            v.number = (u & 0x10000000) ? static_cast<double>(static_cast<std::int64_t>(u) - 0x20000000) : u;
            return v;
        }
        case Double:
            v.type = T::Double;
            v.number = readDouble();
            return v;
        case String:
            v.type = T::String;
            v.text = readString();
            return v;
        case Date: {
            std::uint32_t ref = readU29();
            if (!(ref & 1)) {
                std::size_t index = ref >> 1;
                // Arrays and objects share this table with dates, so an index in range may still
                // name something else.
                if (index >= complexes_.size() || complexes_[index].type != T::Date)
                    throw Amf3Error("date reference " + std::to_string(index) + " is unknown");
                return complexes_[index];
            }
            v.type = T::Date;
            v.number = readDouble();
            complexes_.push_back(v);
            return v;
        }
        case Array: {
            std::uint32_t ref = readU29();
            if (!(ref & 1)) throw Amf3Error("array references are not supported");
            std::size_t count = ref >> 1;
            // Every element takes at least one byte.
            if (count > bytes_.size() - pos_) throw Amf3Error("array runs past the end of the record");
            // Both checks stand before the reserve below, so a false count is refused before
            // memory is asked for.
            checkCount(count, "array");
            v.type = T::Array;
            // The still empty copy only holds the array's place. It must go in before the contents
            // are read, so that a date inside the first array gets index 1, not 0.
            complexes_.push_back(v);
            readMembers(v, depth);
            v.dense.reserve(count);
            for (std::size_t i = 0; i < count; ++i) v.dense.push_back(readValue(depth + 1));
            return v;
        }
        case Object: {
            std::uint32_t traits = readU29();
            // Accepts just the one layout the writer produces.
            if (traits != DynamicInlineTraits)
                throw Amf3Error("only inline, dynamic objects without sealed members are supported");
            v.type = T::Object;
            complexes_.push_back(v);
            // The name is dropped but has to be read, since it moves the position on and, if not
            // empty, takes an index in the string table.
            readString();  // class name; the records are anonymous
            readMembers(v, depth);
            return v;
        }
        default:
            throw Amf3Error("unknown value marker " + std::to_string(marker) + " at byte " + std::to_string(at));
    }
}

}  // namespace tesk
