/*
 * Ties 14 values of Global to keyed save records through a single table, which supplies the
 * expected keys, the records to write and the checks on values read. Loading passes a decoded
 * record to the entry with its key, which stores or refuses the value; saving gathers the current
 * values in table order. ScoreChk has to come before the first ScoreSave, or that save would
 * replace the stored scores with what Global starts with.
 */
#include "core/save/SaveDataBynary.h"

#include <climits>
#include <cmath>
#include <functional>

#include "core/Global.h"
#include "core/save/SaveValues.h"

namespace tesk {

namespace {
struct Field {
    const char* key;
    std::function<Amf3Value()> get;
    // False when the value is refused; the field then keeps what it holds.
    std::function<bool(const Amf3Value&)> set;
};

// Both lambdas refer to the target itself, so it has to outlive the static table. The inclusive
// bounds are applied on reading, not on writing.
Field intField(const char* key, int& target, int lo, int hi) {
    return {key, [&target] { return Amf3Value::fromNumber(target); },
            [&target, lo, hi](const Amf3Value& v) { return assignWhole(v, lo, hi, target); }};
}

const std::vector<Field>& fields() {
    static const std::vector<Field> table{
        intField("e", Global::G_EASY_HIGHSCORE, 0, INT_MAX),
        intField("n", Global::G_NORMAL_HIGHSCORE, 0, INT_MAX),
        intField("h", Global::G_HARD_HIGHSCORE, 0, INT_MAX),
        intField("s_1", Global::G_ENDLESS_HISCORE_RANK_1, 0, INT_MAX),
        intField("s_2", Global::G_ENDLESS_HISCORE_RANK_2, 0, INT_MAX),
        intField("s_3", Global::G_ENDLESS_HISCORE_RANK_3, 0, INT_MAX),
        intField("stage_1", Global::G_ENDLESS_STAGE_NUM_RANK_1, 0, 9999),
        intField("stage_2", Global::G_ENDLESS_STAGE_NUM_RANK_2, 0, 9999),
        intField("stage_3", Global::G_ENDLESS_STAGE_NUM_RANK_3, 0, 9999),
        {"se", [] { return Amf3Value::fromNumber(Global::G_VOLUME_NUM); },
         [](const Amf3Value& v) {
             // NaN would slip through both comparisons, so the finite test has to refuse it.
             if (!v.isNumber() || !std::isfinite(v.number) || v.number < 0 || v.number > 1) return false;
             Global::G_VOLUME_NUM = v.number;
             return true;
         }},
        {"mute", [] { return Amf3Value::fromNumber(Global::G_SOUND_FLAG); },
         [](const Amf3Value& v) {
             // The range test lets 0 through, so the value goes to a local first and this setter
             // stores nothing but -1 or 1.
             int flag = 0;
             if (!assignWhole(v, -1, 1, flag) || flag == 0) return false;
             Global::G_SOUND_FLAG = flag;
             return true;
         }},
        {"date",
         [] { return Global::G_INIT_SAVE_DATE ? Amf3Value::fromDate(*Global::G_INIT_SAVE_DATE) : Amf3Value::null(); },
         [](const Amf3Value& v) {
             // Null is how an unset date is written, so reading it back clears the date and is no
             // damage.
             if (v.type == Amf3Value::Type::Null) {
                 Global::G_INIT_SAVE_DATE.reset();
                 return true;
             }
             if (v.type != Amf3Value::Type::Date || !std::isfinite(v.number)) return false;
             Global::G_INIT_SAVE_DATE = v.number;
             return true;
         }},
        intField("review_ok", Global::G_REVIEW_FLAG, 0, 1),
        intField("policy", Global::G_POLICY_BTN_REGIST, 0, 1),
    };
    return table;
}

std::vector<std::string> keys() {
    std::vector<std::string> out;
    for (const auto& f : fields()) out.push_back(f.key);
    return out;
}

void apply(const std::string& key, const Amf3Value& value, std::vector<std::string>& repairs) {
    // A refusal adds a line to the damage list, so even one bad value makes load treat the file as
    // damaged.
    for (const auto& f : fields())
        if (key == f.key && !f.set(value))
            repairs.push_back("the value of \"" + key + "\" is out of range; it keeps its default");
}
}  // namespace

SaveDataBynary::SaveDataBynary() : file_(FILE_NAME, "Score", keys(), apply) {}

std::vector<SaveRecord> SaveDataBynary::Records() {
    std::vector<SaveRecord> records;
    for (const auto& f : fields()) records.emplace_back(f.key, f.get());
    return records;
}

void SaveDataBynary::ScoreChk() {
    switch (file_.load()) {
        case SaveFile::Loaded::Missing:
            // Cleared first so that the new file records no date; the other fields go out as
            // Global holds them.
            Global::G_INIT_SAVE_DATE.reset();
            ScoreSave();
            Global::G_GAME_INIT_FLAG = true;
            break;
        case SaveFile::Loaded::Repaired:  // write a sound file from what was read
            ScoreSave();
            break;
        case SaveFile::Loaded::Sound:
        case SaveFile::Loaded::Held: break;
    }
}

bool SaveDataBynary::ScoreSave() { return file_.save(Records()); }

}  // namespace tesk
