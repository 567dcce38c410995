/*
 * Runs four loads as a chain in which each callback stores its rows and then requests the next
 * file, because the loader takes one at a time. GetComp() turns true only after the last file, so
 * a failure leaves it false with the earlier results already stored.
 */
#include "core/data/BossDataBynary.h"

#include "core/Global.h"
#include "core/data/LoadBynary.h"
#include "core/tables/OtherParam.h"

namespace tesk {

namespace {
// The result has nine values whatever the file held: a missing record gives nine zeros, and set()
// drops values past the ninth.
FixedArray<int, 9> record(const DataRecords& records, std::size_t r) {
    FixedArray<int, 9> a;
    if (r < records.size())
        for (std::size_t i = 0; i < records[r].size(); ++i)
            a.set(static_cast<long long>(i), static_cast<int>(records[r][i]));
    return a;
}
}  // namespace

void BossDataBynary::DistributeRenda(const DataRecords& records) {
    OtherParam::STAGE1_CONFRONT_RENDA_ARR = record(records, 0);
    OtherParam::STAGE2_CONFRONT_RENDA_ARR = record(records, 1);
    OtherParam::STAGE4_CONFRONT_RENDA_ARR = record(records, 2);
}

void BossDataBynary::DistributeEarly(const DataRecords& records) {
    OtherParam::STAGE3_CONFRONT_EARLY_ARR = record(records, 0);
    OtherParam::STAGE5_CONFRONT_EARLY_ARR = record(records, 1);
}

BossDataBynary::BossDataBynary(int) {
    reader_.load(datafiles::bossParam(Global::G_STORY_EPISODES), [this](const DataRecords& params) {
        m_aBossParam = textRows(params);
        reader_.load(datafiles::paramater("Confront_Renda_Param"), [this](const DataRecords& renda) {
            DistributeRenda(renda);
            reader_.load(datafiles::paramater("Confront_Early_Param"), [this](const DataRecords& early) {
                DistributeEarly(early);
                // Stage and difficulty are read when this step starts, not at construction, so
                // both must stay unchanged until the chain ends.
                reader_.load(datafiles::bossPattern(Global::G_STORY_EPISODES, Global::G_DIFFICULTY_STRING),
                             [this](const DataRecords& pattern) {
                                 m_aBossPattern = textRows(pattern);
                                 comp_ = true;
                             });
            });
        });
    });
}

}  // namespace tesk
