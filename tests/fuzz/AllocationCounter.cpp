#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Each block carries its size in front, kept at the alignment new must give.
constexpr std::size_t Header = alignof(std::max_align_t);
std::atomic<std::size_t> held{0}, peak{0};

void* take(std::size_t n) {
    void* p = std::malloc(n + Header);
    if (!p) return nullptr;
    *static_cast<std::size_t*>(p) = n;
    std::size_t now = held.fetch_add(n) + n;
    for (std::size_t seen = peak.load(); now > seen && !peak.compare_exchange_weak(seen, now);) {}
    return static_cast<char*>(p) + Header;
}

void give(void* p) noexcept {
    if (!p) return;
    void* block = static_cast<char*>(p) - Header;
    held.fetch_sub(*static_cast<std::size_t*>(block));
    std::free(block);
}
}  // namespace

// The other forms of new and delete (arrays, nothrow, sized) go through these two.
void* operator new(std::size_t n) {
    if (void* p = take(n)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { give(p); }
void operator delete(void* p, std::size_t) noexcept { give(p); }
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete[](void* p) noexcept { give(p); }
void operator delete[](void* p, std::size_t) noexcept { give(p); }

namespace tesk::testing {

AllocationPeak::AllocationPeak() : base_(held.load()) { peak.store(base_); }

std::size_t AllocationPeak::bytes() const { return peak.load() - base_; }

}  // namespace tesk::testing
