#pragma once
// The save files' stream cipher: RC4 with every swap done by three XORs, so that an entry
// swapped with itself becomes 0. Files written with it are read back with it, so the quirk stays.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tesk {

class CriptRC4 {
public:
    static constexpr unsigned KEYLENGTH = 255;

    // Runs the key schedule; the key's characters are taken as 16-bit code units. Throws
    // std::invalid_argument for an empty key.
    explicit CriptRC4(std::u16string_view key);

    // `data` with its first `len` bytes XORed with the keystream and the rest copied; a `len` of 0
    // or past the end means all of it. The same call enciphers and deciphers.
    std::string cript(std::string_view data, std::size_t len = 0) const;

    const std::array<std::uint8_t, KEYLENGTH + 1>& keyCodes() const { return keyCodes_; }

private:
    std::array<std::uint8_t, KEYLENGTH + 1> keyCodes_{};
};

}  // namespace tesk
