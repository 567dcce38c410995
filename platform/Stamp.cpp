#include "platform/Stamp.h"

#include <atomic>

namespace tesk {

std::uint64_t newStamp() {
    static std::atomic<std::uint64_t> last{0};  // an identity, like an address: no state of a run
    return ++last;
}

}  // namespace tesk
