/*
 * Looks through at most three slots, trying each once and wrapping at the end; the two public
 * calls differ only in starting at the current slot or just after it.
 */
#include "shell/title/AdmobSlots.h"

#include <algorithm>

namespace tesk {

namespace {

int slotCount(const AdmobPictures& pictures) { return std::min(static_cast<int>(pictures.size()), ADMOB_SLOTS); }

// The first slot holding a picture, looking from `start + offset` onwards with wrapping.
std::optional<int> firstFrom(const AdmobPictures& pictures, int start, int offset) {
    int n = slotCount(pictures);
    if (n == 0) return std::nullopt;
    if (start < 0 || start >= n) start = 0;
    for (int k = 0; k < n; ++k) {
        // With three slots, start 2 and offset 1 try 0, then 1, then 2 itself.
        int slot = (start + offset + k) % n;
        if (pictures[slot]) return slot;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> AdmobShownSlot(const AdmobPictures& pictures, int current) { return firstFrom(pictures, current, 0); }

std::optional<int> AdmobNextSlot(const AdmobPictures& pictures, int current) { return firstFrom(pictures, current, 1); }

}  // namespace tesk
