#include "core/save/TrophySaveData.h"

#include <optional>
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

// Slots `first`..`length - 1` from the dense part by position or the associative part by decimal
// index, each 0 or 1; nothing when the array is of another length or a slot is missing or bad.
std::optional<std::vector<int>> readSlots(const Amf3Value& arr, const ArrayField& f) {
    if (arr.type != Amf3Value::Type::Array) return std::nullopt;
    if (!arr.dense.empty() && static_cast<int>(arr.dense.size()) != f.length) return std::nullopt;
    std::vector<int> slots(static_cast<std::size_t>(f.length), 0);
    for (int i = f.first; i < f.length; ++i) {
        const Amf3Value* v = i < static_cast<int>(arr.dense.size()) ? &arr.dense[static_cast<std::size_t>(i)]
                                                                   : arr.find(std::to_string(i));
        if (!v || !assignWhole(*v, 0, 1, slots[static_cast<std::size_t>(i)])) return std::nullopt;
    }
    return slots;
}
}  // namespace

TrophySaveData::TrophySaveData() : file_(FILE_NAME, "Arr", RECORD_COUNT) {}

std::vector<SaveRecord> TrophySaveData::Records() {
    std::vector<SaveRecord> records;
    for (const auto& f : fields()) {
        std::vector<Amf3Value> elements(static_cast<std::size_t>(f.length));  // unset slots stay undefined
        for (int i = f.first; i < f.length; ++i) elements[static_cast<std::size_t>(i)] = Amf3Value::fromNumber(f.get(i));
        records.emplace_back(f.key, Amf3Value::array(std::move(elements)));
    }
    return records;
}

void TrophySaveData::TrophyChk() {
    for (int id = 1; id <= TrophyParam::TROPHY_COUNT; ++id) TrophyParam::T_CONECT_SUCCESS_ARR.set(id, 0);
    SaveFile::Loaded loaded = file_.load();
    if (!loaded.existed) {
        TrophyParam::T_SUCCESS_ARR.clear();
        TrophyParam::T_ALL_TREANING_CHK_ARR.clear();
        TrophyParam::T_ALL_LIFE_GET_CHK_ARR.clear();
        TrophySave();
        Global::G_GAME_INIT_FLAG = true;
        return;
    }
    for (const auto& [key, value] : loaded.records)
        for (const auto& f : fields()) {
            if (key != f.key) continue;
            auto slots = readSlots(value, f);
            if (!slots) {
                file_.refuse(key);
                continue;
            }
            for (int i = f.first; i < f.length; ++i) f.set(i, (*slots)[static_cast<std::size_t>(i)]);
        }
    if (loaded.keptAside) TrophySave();
}

bool TrophySaveData::TrophySave() { return file_.save(Records()); }

}  // namespace tesk
