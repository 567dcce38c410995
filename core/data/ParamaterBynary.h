#pragma once
// Loads "Paramater/Object_Paramater.bin" into EnemyParam: records 0 to 9 the plain (even) and
// red (odd) soldier of each stage, records 10 to 13 the thrown objects.
#include <string>

#include "core/data/DataFileLoader.h"

namespace tesk {

class ParamaterBynary {
public:
    // The argument is the caller's story number, not used.
    explicit ParamaterBynary(int storyNumber = 0);
    bool GetComp() const { return comp_; }
    // Why the load stopped; empty while it goes well.
    const std::string& GetFailure() const { return reader_.failure(); }

    // Fills EnemyParam from complete records of nine words.
    static void Distribute(const DataRecords& records);

private:
    DataFileLoader reader_;
    bool comp_ = false;
};

}  // namespace tesk
