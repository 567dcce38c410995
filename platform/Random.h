#pragma once
// The injected random source: seeded, so that a headless run repeats.
#include <cstdint>
#include <random>

namespace tesk {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }
    // Uniform in [0, 1).
    double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    // Uniform integer in [0, n) (0 when n <= 0).
    int below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(engine_); }

private:
    std::mt19937_64 engine_;
};

}  // namespace tesk
