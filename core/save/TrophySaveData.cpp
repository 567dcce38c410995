/*
 * Carries four flag arrays of TrophyParam to and from save records through a table of array
 * fields. Saving writes an array at full length, with position equal to slot number; loading lets
 * readSlots accept the slots one by one, so a bad slot does not cost the others. TrophyChk has to
 * run before the first TrophySave, which would otherwise overwrite the stored progress with what
 * the arrays hold at start.
 */
#include "core/save/TrophySaveData.h"

#include <charconv>
#include <functional>

#include "core/Global.h"
#include "core/save/SaveValues.h"
#include "core/trophy/TrophyParam.h"

namespace tesk {

namespace {
// An array record: which slots it carries (from `first` to its length - 1) and where they go.
struct ArrayField {
    const char* key;
    int length;
    int first;  // slot 0 of the 16-trophy arrays is never set
    std::function<int(int)> get;
    std::function<void(int, int)> set;
};

// The array is captured by reference, so it has to outlive the static table. The length comes from
// its type, which keeps the two from drifting apart.
template <class A>
ArrayField arrayField(const char* key, A& target, int first) {
    return {key, A::size(), first, [&target](int i) { return target[i]; },
            [&target](int i, int v) { target.set(i, v); }};
}

const std::vector<ArrayField>& fields() {
    static const std::vector<ArrayField> table{
        arrayField("trophy_arr", TrophyParam::T_SUCCESS_ARR, 1),
        arrayField("treaning", TrophyParam::T_ALL_TREANING_CHK_ARR, 0),
        arrayField("lifeup", TrophyParam::T_ALL_LIFE_GET_CHK_ARR, 0),
        arrayField("trophy_comp", TrophyParam::T_CONECT_SUCCESS_ARR, 1),
    };
    return table;
}

std::vector<std::string> keys() {
    std::vector<std::string> out;
    for (const auto& f : fields()) out.push_back(f.key);
    return out;
}

// The slot an associative entry names ("7"), or -1.
int slotOf(const std::string& name) {
    // The whole name has to be a number: "7x" stops early, an empty or overflowing one is an
    // error, and "-0" would parse as 0 without the sign test.
    int slot = -1;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), slot);
    return ec == std::errc() && end == name.data() + name.size() && !name.empty() && name[0] != '-' ? slot : -1;
}

// Slots `first`..`length - 1` from the dense part by position or the associative part by decimal
// index, each 0 or 1. A slot that is missing or bad keeps its value and is named in `repairs`.
void readSlots(const ArrayField& f, const Amf3Value& arr, std::vector<std::string>& repairs) {
    const std::string name = std::string("\"") + f.key + "\"";
    if (arr.type != Amf3Value::Type::Array) {
        repairs.push_back(name + " is not an array; its slots keep their defaults");
        return;
    }
    const auto dense = static_cast<int>(arr.dense.size());
    if (dense > f.length)
        repairs.push_back(name + " holds " + std::to_string(dense) + " slots, more than its " + std::to_string(f.length));
    int strays = 0;
    for (const auto& [entry, value] : arr.members) {
        int slot = slotOf(entry);
        // An entry below the dense length is a stray because the dense element is the one read:
        // with three dense elements in an array of 17, "2" is a stray and "5" is not.
        if (slot < f.first || slot >= f.length || slot < dense) ++strays;
    }
    if (strays) repairs.push_back(name + " holds " + std::to_string(strays) + " entries that are no slots of it");
    std::string bad;
    for (int i = f.first; i < f.length; ++i) {
        // An array with a gap may carry its later slots as named entries, so positions past the
        // dense part are looked up by decimal name.
        const Amf3Value* v = i < dense ? &arr.dense[static_cast<std::size_t>(i)] : arr.find(std::to_string(i));
        int slot = 0;
        if (v && assignWhole(*v, 0, 1, slot)) {
            f.set(i, slot);
            continue;
        }
        if (!bad.empty()) bad += ", ";
        bad += std::to_string(i);
    }
    if (!bad.empty()) repairs.push_back(name + " slots " + bad + " are missing or not 0 or 1; they keep their defaults");
}

void apply(const std::string& key, const Amf3Value& value, std::vector<std::string>& repairs) {
    for (const auto& f : fields())
        if (key == f.key) readSlots(f, value, repairs);
}
}  // namespace

TrophySaveData::TrophySaveData() : file_(FILE_NAME, "Arr", keys(), apply) {}

std::vector<SaveRecord> TrophySaveData::Records() {
    std::vector<SaveRecord> records;
    for (const auto& f : fields()) {
        // Slot 0 keeps its place even when unused, so that position equals slot; readSlots starts
        // at first and passes over it.
        std::vector<Amf3Value> elements(static_cast<std::size_t>(f.length));  // unset slots stay undefined
        for (int i = f.first; i < f.length; ++i) elements[static_cast<std::size_t>(i)] = Amf3Value::fromNumber(f.get(i));
        records.emplace_back(f.key, Amf3Value::array(std::move(elements)));
    }
    return records;
}

void TrophySaveData::TrophyChk() {
    // Cleared whatever the load finds, so without a usable record these flags are 0 and not a
    // leftover; a good record then sets them again. The Missing case therefore clears just the
    // other three arrays.
    for (int id = 1; id <= TrophyParam::TROPHY_COUNT; ++id) TrophyParam::T_CONECT_SUCCESS_ARR.set(id, 0);
    switch (file_.load()) {
        case SaveFile::Loaded::Missing:
            TrophyParam::T_SUCCESS_ARR.clear();
            TrophyParam::T_ALL_TREANING_CHK_ARR.clear();
            TrophyParam::T_ALL_LIFE_GET_CHK_ARR.clear();
            TrophySave();
            Global::G_GAME_INIT_FLAG = true;
            break;
        case SaveFile::Loaded::Repaired:  // write a sound file from what was read
            TrophySave();
            break;
        case SaveFile::Loaded::Sound:
        case SaveFile::Loaded::Held: break;
    }
}

bool TrophySaveData::TrophySave() { return file_.save(Records()); }

}  // namespace tesk
