#pragma once
// Threads that draw the strips of one frame side by side: the caller takes strips too, and
// run() returns only when every strip is drawn. Internal to the renderer.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tesk {

class BandWorkers {
public:
    // Waking a sleeping thread costs about as much as drawing a strip, so a thread keeps
    // looking for the next round this long before it sleeps.
    static constexpr std::chrono::microseconds SpinFor{300};

    // `threads` counts the caller: 1 starts none and draws every strip on the caller.
    explicit BandWorkers(int threads);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    int threads() const { return int(workers_.size()) + 1; }
    // Calls job(0) .. job(count - 1), each once, spread over the threads. What a job throws is
    // thrown here once every call is done.
    void run(int count, const std::function<void(int)>& job);

private:
    void serve();
    void take();

    std::mutex mutex_;  // for sleeping and waking only
    std::condition_variable wake_, finished_;
    std::atomic<std::uint64_t> round_{0};  // a new run() wakes the workers
    std::atomic<int> busy_{0};             // workers still in this round
    std::atomic<int> next_{0};             // the next call to take
    std::atomic<bool> stopping_{false};
    const std::function<void(int)>* job_ = nullptr;
    int count_ = 0;
    std::exception_ptr failure_;  // under mutex_
    std::vector<std::thread> workers_;
};

// As many drawing threads as help: the machine's cores, at most eight.
int defaultDrawThreads();

}  // namespace tesk
