// The input-script reader fed a few thousand seeded mutations of a good script: each one either
// reads cleanly into sane actions or is refused with a short message naming a line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "platform/headless/InputScript.h"

namespace tesk {
namespace {

const std::string GoodScript =
    "# frame action\n"
    "12 press 320 480\n"
    "13 move 400.5 -20\n"
    "14 release 400 480\n"
    "20 back          # the hardware back key\n"
    "30 focus out     # the app loses focus\n"
    "40 focus in\n"
    "50 exit\n";

std::string mutate(std::string text, std::mt19937& rng) {
    using namespace std::string_literals;
    const std::string alphabet = "0123456789 -+.#\n\r\tpressmoveb\0\xff"s;
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    for (int edits = 1 + static_cast<int>(pick(4)); edits > 0; --edits) {
        std::size_t at = text.empty() ? 0 : pick(text.size());
        switch (pick(5)) {
        case 0:  // flip a bit
            if (!text.empty()) text[at] = static_cast<char>(text[at] ^ (1 << pick(8)));
            break;
        case 1:  // insert a character that matters to the reader
            text.insert(at, 1, alphabet[pick(alphabet.size())]);
            break;
        case 2:  // delete a run
            text.erase(at, pick(8));
            break;
        case 3:  // repeat a run many times
            text.insert(at, std::string(pick(2000), text.empty() ? '9' : text[at]));
            break;
        default:  // cut the file short
            text.resize(at);
            break;
        }
    }
    return text;
}

TEST(InputScriptFuzz, EveryMutationReadsCleanlyOrIsRefusedWithAShortMessage) {
    std::mt19937 rng(20240611);
    int refused = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string text = mutate(GoodScript, rng);
        try {
            auto script = InputScript::parse(text);
            // Bounded by the text: at most one action a line, frames in order, coordinates finite.
            auto lines = std::count(text.begin(), text.end(), '\n') + 1;
            ASSERT_LE(static_cast<long long>(script.actions.size()), lines) << text;
            long long last = 1;
            for (auto& [frame, a] : script.actions) {
                ASSERT_GE(frame, last) << text;
                ASSERT_TRUE(std::isfinite(a.x) && std::isfinite(a.y)) << text;
                last = frame;
            }
        } catch (const std::runtime_error& e) {
            ++refused;
            std::string what = e.what();
            ASSERT_EQ(what.rfind("input line ", 0), 0u) << what;
            ASSERT_LT(what.size(), 400u) << what;
        }
    }
    // The mutations reach the error paths as well as the good ones.
    EXPECT_GT(refused, 400);
    EXPECT_LT(refused, 3900);
}

}  // namespace
}  // namespace tesk
