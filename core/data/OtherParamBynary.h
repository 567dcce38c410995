#pragma once
// Loads the chain of ten parameter files (items, hero, combo chances, combo and slash bonuses,
// boss scores) into OtherParam and ScoreParam, one file in flight at a time.
#include <string>

#include "core/data/DataFileLoader.h"

namespace tesk {

class OtherParamBynary {
public:
    OtherParamBynary();
    bool GetComp() const { return comp_; }
    const std::string& GetFailure() const { return reader_.failure(); }

    // Where each file's complete records go; `step` counts the chain from 0.
    static void Distribute(int step, const DataRecords& records);
    static int StepCount();

private:
    void Request(int step);

    DataFileLoader reader_;
    bool comp_ = false;
};

}  // namespace tesk
