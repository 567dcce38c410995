// The drawing threads: every call of a round runs once, a failure reaches the caller only
// after the round, and rounds follow each other without a lost wake-up.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "platform/render/BandWorkers.h"

namespace tesk {
namespace {

TEST(BandWorkers, EveryCallOfARoundRunsOnce) {
    struct Case {
        int threads, count;
    };
    for (Case c : {Case{1, 0}, Case{1, 5}, Case{3, 1}, Case{3, 2}, Case{3, 100}, Case{8, 3}}) {
        BandWorkers workers(c.threads);
        EXPECT_EQ(workers.threads(), c.threads);
        std::vector<std::atomic<int>> runs(std::size_t(c.count));
        workers.run(c.count, [&](int i) { ++runs[std::size_t(i)]; });
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(runs[std::size_t(i)], 1) << c.threads << " threads, call " << i << " of " << c.count;
    }
}

TEST(BandWorkers, AFailureComesOutAfterEveryOtherCallHasRun) {
    BandWorkers workers(4);
    std::atomic<int> done{0};
    EXPECT_THROW(workers.run(40,
                             [&](int i) {
                                 if (i == 7) throw std::runtime_error("strip 7");
                                 ++done;
                             }),
                 std::runtime_error);
    EXPECT_EQ(done, 39);
    // The next round is not haunted by the last one's failure.
    done = 0;
    workers.run(10, [&](int) { ++done; });
    EXPECT_EQ(done, 10);
}

TEST(BandWorkers, ManyRoundsInARowEachFinishBeforeRunReturns) {
    BandWorkers workers(4);
    std::atomic<int> total{0};
    for (int round = 1; round <= 3000; ++round) {
        std::atomic<int> inRound{0};
        workers.run(5, [&](int) {
            ++inRound;
            ++total;
        });
        ASSERT_EQ(inRound, 5) << "round " << round;
    }
    EXPECT_EQ(total, 15000);
}

}  // namespace
}  // namespace tesk
