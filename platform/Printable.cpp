/*
 * Makes outside text fit for a message by copying, escaping or hex-coding it piece by piece until
 * the text or the character limit runs out.
 */
#include "platform/Printable.h"

#include <cstdio>

namespace tesk {

namespace {

// Length of the valid UTF-8 sequence of a printable character at the start of `s` (U+00A0 and
// above), or 0.
std::size_t printableSequence(std::string_view s) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(0);
    std::size_t n = lead < 0xc2 ? 0 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead <= 0xf4 ? 4 : 0;
    if (n == 0 || s.size() < n) return 0;
    // Strips the length bits from the lead byte: 0xc3 keeps 3, and a following 0xa9 makes it 0xe9.
    char32_t cp = lead & (0x7f >> n);
    for (std::size_t i = 1; i < n; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i) & 0x3f);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses characters encoded longer than needed, surrogates and values past the Unicode range.
    if (cp < least[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return cp >= 0xa0 ? n : 0;
}

}  // namespace

std::string printable(std::string_view text, std::size_t maxChars) {
    std::string out;
    std::size_t shown = 0;  // characters written, an escape counting each of its own
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        std::string piece;
        std::size_t bytes = 1;
        if (c == '"' || c == '\\') {
            piece = {'\\', static_cast<char>(c)};
        } else if (c >= 0x20 && c < 0x7f) {
            piece = std::string(1, static_cast<char>(c));
        } else if ((bytes = printableSequence(text.substr(i))) > 0) {
            piece = std::string(text.substr(i, bytes));
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            piece = hex;
            // The failed test above left 0 here, which would keep the loop on this byte forever.
            bytes = 1;
        }
        std::size_t width = bytes > 1 ? 1 : piece.size();
        // Pieces are written whole or not at all, so an escape is never cut in half; the dots come
        // on top of the limit.
        if (shown + width > maxChars) return out + "...";
        out += piece;
        shown += width;
        i += bytes;
    }
    return out;
}

}  // namespace tesk
