/*
 * Schedules the key into a 256-entry table once, then XORs data with a stream drawn from a copy of
 * that table.
 */
#include "core/save/CriptRC4.h"

#include <stdexcept>

namespace tesk {

namespace {
using State = std::array<std::uint8_t, CriptRC4::KEYLENGTH + 1>;

// Three XORs: for a == b this zeroes the entry, which a plain exchange would keep.
void xorSwap(State& s, unsigned a, unsigned b) {
    s[a] ^= s[b];
    s[b] ^= s[a];
    s[a] ^= s[b];
}
}  // namespace

CriptRC4::CriptRC4(std::u16string_view key) {
    if (key.empty()) throw std::invalid_argument("the save cipher needs a key");
    State k{};
    for (unsigned i = 0; i <= KEYLENGTH; ++i) {
        // The key repeats to fill the table and gives only the low byte of a code unit: with four
        // units, entry 5 takes unit 1.
        k[i] = static_cast<std::uint8_t>(key[i % key.size()] & KEYLENGTH);
        keyCodes_[i] = static_cast<std::uint8_t>(i);
    }
    unsigned j = 0;
    for (unsigned i = 0; i <= KEYLENGTH; ++i) {
        j = (j + keyCodes_[i] + k[i]) & KEYLENGTH;
        xorSwap(keyCodes_, i, j);
    }
}

std::string CriptRC4::cript(std::string_view data, std::size_t len) const {
    if (len == 0 || len > data.size()) len = data.size();
    // The copy leaves the scheduled table unchanged, so a second call restarts the keystream and
    // undoes the first.
    State s = keyCodes_;
    std::string out(data);
    unsigned i = 0, j = 0;
    for (std::size_t n = 0; n < len; ++n) {
        i = (i + 1) & KEYLENGTH;
        j = (j + s[i]) & KEYLENGTH;
        xorSwap(s, i, j);
        unsigned t = (s[i] + s[j]) & KEYLENGTH;
        out[n] = static_cast<char>(static_cast<std::uint8_t>(out[n]) ^ s[t]);
    }
    return out;
}

}  // namespace tesk
