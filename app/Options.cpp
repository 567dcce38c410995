#include "app/Options.h"

#include <stdexcept>
#include <string>

namespace tesk {

const char* const UsageText =
    "usage: tesk [--headless] [--frames N] [--input FILE] [--seed N] [--trace FILE]\n"
    "            [--package DIR] [--save-dir DIR]\n"
    "  --headless     run without a window, on the virtual clock\n"
    "  --frames N     run N frames (30 a second), then exit\n"
    "  --input FILE   frame-numbered input (see README)\n"
    "  --seed N       seed of the random source\n"
    "  --trace FILE   write one line per event of interest\n"
    "  --package DIR  the shipped data files (default: package/ next to tesk)\n"
    "  --save-dir DIR where saves are kept (default: $XDG_DATA_HOME/tesk/files)\n";

namespace {
long long wholeNumber(const std::string& opt, const std::string& v, long long min) {
    std::size_t used = 0;
    long long n = 0;
    try {
        n = std::stoll(v, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != v.size() || v.empty() || n < min)
        throw std::runtime_error(opt + " takes a whole number of at least " + std::to_string(min) + ", not \"" + v + "\"");
    return n;
}
}  // namespace

Options parseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::runtime_error(a + " needs a value");
            return argv[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--frames") o.frames = wholeNumber(a, value(), 0);
        else if (a == "--input") o.inputFile = value();
        else if (a == "--seed") o.seed = static_cast<std::uint64_t>(wholeNumber(a, value(), 0));
        else if (a == "--trace") o.traceFile = value();
        else if (a == "--package") o.packageDir = value();
        else if (a == "--save-dir") o.saveDir = value();
        else if (a == "--help" || a == "-h") o.help = true;
        else throw std::runtime_error("unknown option \"" + a + "\"");
    }
    return o;
}

}  // namespace tesk
