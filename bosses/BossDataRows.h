#pragma once
// Reading the boss data's text rows, which come from files: a row that is not whole numbers from 0
// up is skipped with a message naming its file and row, so nothing past a row's end is ever read.
#include <optional>
#include <string>
#include <vector>

namespace tesk {

// The numbers of `text` ("w0,w1,..."), or nothing (reported) when there are fewer than `minWords`
// or one is not a whole number from 0 to 65535. `row` counts from 0 and is reported from 1.
std::optional<std::vector<int>> readBossRow(const std::string& text, std::size_t minWords, const std::string& file,
                                            std::size_t row);

}  // namespace tesk
