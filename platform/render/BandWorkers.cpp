/*
 * Runs numbered jobs on a fixed set of threads plus the caller. run() fills in the job fields and
 * then raises the round number; each worker notices the new round, claims indices through take()
 * and counts itself out of busy_. Both sides spin briefly before sleeping on a condition variable.
 * The job fields are shared by the whole object, so two run() calls must not overlap.
 */
#include "platform/render/BandWorkers.h"

#include <algorithm>
#include <utility>

namespace tesk {

namespace {

// Spins until `done()` or SpinFor has passed; true when done.
template <class Done>
bool spinUntil(Done&& done) {
    auto until = std::chrono::steady_clock::now() + BandWorkers::SpinFor;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace

BandWorkers::BandWorkers(int threads) {
    for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { serve(); });
}

BandWorkers::~BandWorkers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
}

// The atomic increment gives each index to one thread. A thread leaves when its claim reaches
// count_, so quick threads simply take more.
void BandWorkers::take() {
    for (int i; (i = next_.fetch_add(1)) < count_;) {
        try {
            (*job_)(i);
        } catch (...) {
            std::lock_guard lock(mutex_);
            // The first failure is kept and later ones are dropped; the loop goes on, so the
            // remaining indices still run.
            if (!failure_) failure_ = std::current_exception();
        }
    }
}

void BandWorkers::run(int count, const std::function<void(int)>& job) {
    if (count <= 0) return;
    job_ = &job;
    count_ = count;
    next_ = 0;
    // Set before the round is published, since a worker may finish and count down at once.
    busy_ = int(workers_.size());
    {
        // Raising the round under the mutex means a worker cannot miss it between testing `due`
        // and falling asleep.
        std::lock_guard lock(mutex_);
        ++round_;  // publishes the job to the workers
    }
    wake_.notify_all();
    take();
    // The caller may run out of indices while workers are still inside a job, and job_ points at
    // the caller's function, so run() has to wait for them.
    if (!spinUntil([this] { return busy_ == 0; })) {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return busy_ == 0; });
    }
    // No worker holds the job any more.
    std::exception_ptr failed;
    {
        std::lock_guard lock(mutex_);
        failed = std::exchange(failure_, nullptr);
    }
    if (failed) std::rethrow_exception(failed);
}

void BandWorkers::serve() {
    // Matches the initial round_, so a thread that starts late still joins a first round already
    // published.
    std::uint64_t seen = 0;
    for (;;) {
        auto due = [&] { return stopping_ || round_ != seen; };
        if (!spinUntil(due)) {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, due);
        }
        if (stopping_) return;
        seen = round_;
        take();
        if (--busy_ == 0) {
            { std::lock_guard lock(mutex_); }  // the caller is either not waiting yet or asleep
            finished_.notify_one();
        }
    }
}

int defaultDrawThreads() {
    // hardware_concurrency() may return 0 when the count is unknown; the clamp turns that into 1.
    return std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
}

}  // namespace tesk
