#pragma once
// Outside text quoted in a message: cut short and with control and broken bytes escaped, so that
// a huge or binary line cannot flood or drive the terminal.
#include <cstddef>
#include <string>
#include <string_view>

namespace tesk {

// `text` in at most `maxChars` characters (and "..." when cut): printable characters, valid UTF-8
// included, as they are; `"` and `\` escaped with `\`; other bytes as `\xNN`.
std::string printable(std::string_view text, std::size_t maxChars = 80);

}  // namespace tesk
