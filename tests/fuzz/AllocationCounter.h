#pragma once
// Counts the heap bytes this test program holds (operator new is replaced for the whole program),
// so that a test can bound what one call allocates at its peak.
#include <cstddef>

namespace tesk::testing {

class AllocationPeak {
public:
    AllocationPeak();  // starts watching
    // The most bytes held at once since the start, beyond what was held then.
    std::size_t bytes() const;

private:
    std::size_t base_;
};

}  // namespace tesk::testing
