#pragma once
// The stage's enemy wave as the bootstrap hands it over (five parallel columns of decimal texts,
// one entry per pattern row) and as the controller reads it: numbers, with the rows that could
// never leave play marked to be skipped.
#include <array>
#include <string>
#include <vector>

namespace tesk {

// Indexed by Global::G_ENEMY_NAME .. G_ENEMY_PER: kind, entry, speed, frame delay, share.
struct EnemyData {
    std::array<std::vector<std::string>, 5> columns;
    int rows = 0;  // Global::G_ENEMY_NUM
    // Appends one row text "kind,entry,speed,frame,share" (further fields are ignored).
    void addRow(const std::string& row);
};

struct EnemyPattern {
    struct Row {
        int kind = 0, entry = 0;
        double speed = 0;
        int frame = 0;
        double share = 0;
        bool skipped = false;
        std::string kindText;
    };
    std::vector<Row> rows;

    // Why a row would hang the wave, or empty when it can be played.
    static std::string fault(const Row& row);
    // Reads the columns; rows that would hang the wave are marked and named on stderr under `source`.
    static EnemyPattern read(const EnemyData& data, const std::string& source);
};

}  // namespace tesk
