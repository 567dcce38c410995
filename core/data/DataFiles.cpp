/*
 * Builds the paths of the data files and pairs each with its encoding, record width and least
 * number of records. The loader looks a path up here before it reads, so a new file must be
 * entered in the table or in all() or its load fails.
 */
#include "core/data/DataFiles.h"

#include "core/tables/BossParam.h"

namespace tesk::datafiles {

namespace {
// The width counts values, not bytes: ItemParam needs 3 records of 6 two-byte words, at least 36
// bytes. A minimum of 0 lets even an empty file pass.
struct ParamaterFile {
    const char* name;
    DataEncoding encoding;
    int width;
    int minRecords;
};

// The ten files of the parameter chain, then the object and confrontation tables.
const ParamaterFile paramaterFiles[] = {
    {"ItemParam", DataEncoding::Word16, 6, 3},
    {"TeskParam", DataEncoding::Word16, 6, 3},
    {"ComboChance_Rengeki", DataEncoding::Word16, 4, 13},
    {"ComboChance_Iai", DataEncoding::Word16, 3, 11},
    {"ComboChance_Shingan", DataEncoding::Word16, 3, 13},
    {"ComboChance_Num", DataEncoding::Word16, 3, 5},
    {"ComboRangeParam", DataEncoding::Float32, 3, 0},
    {"ComboPlusParam", DataEncoding::Word16, 5, 6},
    {"SlashScoreParam", DataEncoding::Word16, 3, 2},
    {"BossScoreParam", DataEncoding::Word16, 3, 10},
    {"Object_Paramater", DataEncoding::Word16, 9, 14},
    {"Confront_Renda_Param", DataEncoding::Word16, 9, 3},
    {"Confront_Early_Param", DataEncoding::Word16, 9, 2},
};
}  // namespace

// The order matches the indices of Global::difficultyIndex(). The list is built once and outlives
// the call, so returning a reference is sound.
const std::vector<std::string>& difficulties() {
    static const std::vector<std::string> names{"Easy", "Normal", "Hard"};
    return names;
}

std::string paramater(const std::string& name) { return "Paramater/" + name + ".bin"; }

std::string enemyPattern(int stage, const std::string& difficulty) {
    return "enemy_data/Stage" + std::to_string(stage) + "_" + difficulty + "_Enemy_Pattern.bin";
}

std::string bossParam(int stage) { return "bossdata/Stage" + std::to_string(stage) + "_Boss_Param.bin"; }

std::string bossPattern(int stage, const std::string& difficulty) {
    return "bossdata/Stage" + std::to_string(stage) + "_Boss_" + difficulty + "_Pattern.bin";
}

std::vector<DataFileLayout> all() {
    std::vector<DataFileLayout> files;
    for (const auto& f : paramaterFiles) files.push_back({paramater(f.name), f.encoding, f.width, f.minRecords});
    for (int stage = 1; stage <= StageCount; ++stage) {
        // The boss record's width depends on the stage, and its three records are the three
        // difficulties.
        files.push_back({bossParam(stage), DataEncoding::Word16, BossParam::recordLength(stage), 3});
        for (const auto& d : difficulties()) {
            // Patterns vary in length, so one complete record is enough here.
            files.push_back({bossPattern(stage, d), DataEncoding::Word16, 3, 1});
            files.push_back({enemyPattern(stage, d), DataEncoding::SignedByte, 5, 1});
        }
    }
    return files;
}

// The path must match exactly, including case. The list is rebuilt for each call and the match is
// returned as a copy, so the caller's layout does not depend on it.
std::optional<DataFileLayout> layoutOf(const std::string& path) {
    for (auto& f : all())
        if (f.path == path) return f;
    return std::nullopt;
}

}  // namespace tesk::datafiles
