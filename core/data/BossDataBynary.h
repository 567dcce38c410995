#pragma once
// Loads, one file after another, the stage's boss parameters (text rows, Easy, Normal, Hard),
// the two confrontation tables (into OtherParam) and the boss's attack pattern of the current
// difficulty (text rows "motion,delay,threshold").
#include <string>
#include <vector>

#include "core/data/DataFileLoader.h"

namespace tesk {

class BossDataBynary {
public:
    explicit BossDataBynary(int storyNumber = 0);
    bool GetComp() const { return comp_; }
    const std::string& GetFailure() const { return reader_.failure(); }

    std::vector<std::string> m_aBossParam;
    std::vector<std::string> m_aBossPattern;

    static void DistributeRenda(const DataRecords& records);
    static void DistributeEarly(const DataRecords& records);

private:
    DataFileLoader reader_;
    bool comp_ = false;
};

}  // namespace tesk
