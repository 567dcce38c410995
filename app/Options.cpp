/*
 * Turns the argument list into an Options value in one pass from left to right, then checks the
 * rules that span several options. An option with a value takes it from the next argument, and
 * small helpers convert or reject it. Bad input throws std::runtime_error, so a partly filled
 * Options never reaches the caller. A repeated option replaces the earlier value.
 */
#include "app/Options.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/Printable.h"
#include "platform/TextNumbers.h"
#include "platform/services/HttpClient.h"

namespace tesk {

// The defaults quoted here are plain text: 720x1280 repeats the initialisers in Options.h, so the
// two must change together.
const char* const UsageText =
    "usage: tesk [--headless] [--frames N] [--input FILE] [--seed N] [--trace FILE]\n"
    "            [--package DIR] [--save-dir DIR] [--device WxH]\n"
    "            [--shot-at F1,F2,...] [--shot-every N] [--out DIR]\n"
    "            [--service URL] [--service-ca FILE] [--autoplay[=MODE]]\n"
    "  --headless     run without a window, on the virtual clock\n"
    "  --frames N     run N frames (30 a second), then exit\n"
    "  --input FILE   frame-numbered input (see README)\n"
    "  --seed N       seed of the random source\n"
    "  --trace FILE   write one line per event of interest\n"
    "  --package DIR  the shipped data files (default: package/ next to tesk)\n"
    "  --save-dir DIR where saves are kept (default: $XDG_DATA_HOME/tesk/files)\n"
    "  --device WxH   the device screen in pixels (default 720x1280)\n"
    "  --shot-at F,.. write a PNG of these frames into --out\n"
    "  --shot-every N write a PNG of every N-th frame into --out\n"
    "  --out DIR      where screenshots are written (frame_000001.png, ...)\n"
    "  --service URL  the companion service (https://host[:port]); without it none is used\n"
    "  --service-ca FILE  trust this certificate (PEM) for HTTPS instead of the system's\n"
    "  --autoplay[=MODE]  a bot plays: story:Easy (the default), story:Normal, story:Hard, endless,\n"
    "                 endless:N (it lets the hero fall on stage N), training:rengeki, training:iai or\n"
    "                 training:shingan; headless without --frames, the run ends when it has played\n"
    "                 its mode, with --frames it plays it again till they are out\n";

namespace {
// The minimum is inclusive: --frames passes 0 and so allows an empty run, while --shot-every
// passes 1 because wantsShots() reads 0 as no screenshots.
long long wholeNumber(const std::string& opt, const std::string& v, long long min) {
    long long n = 0;
    if (!readWholeNumber(v, n) || n < min)
        throw std::runtime_error(opt + " takes a whole number of at least " + std::to_string(min) + ", not \"" +
                                 printable(v) + "\"");
    return n;
}

// "720x1280": each side a whole number from 1 to 4096.
void deviceSize(const std::string& v, Options& o) {
    auto x = v.find('x');
    if (x == std::string::npos)
        throw std::runtime_error("--device takes WxH, like 720x1280, not \"" + printable(v) + "\"");
    // For "720x1280" the x is at index 3, so the width is read from "720" and the height from what
    // follows, "1280".
    o.deviceWidth = static_cast<int>(wholeNumber("--device width", v.substr(0, x), 1));
    o.deviceHeight = static_cast<int>(wholeNumber("--device height", v.substr(x + 1), 1));
    if (o.deviceWidth > 4096 || o.deviceHeight > 4096)
        throw std::runtime_error("--device sides go up to 4096, not \"" + printable(v) + "\"");
}

// An https address of a server, without a user part; a trailing slash is dropped.
std::string serviceAddress(std::string v) {
    while (v.ends_with('/')) v.pop_back();
    // Checked after the slashes are gone, so the text tested is the text returned. Services.cpp
    // appends a path that begins with a slash, which would otherwise be doubled.
    if (!isHttpsBaseAddress(v))
        throw std::runtime_error("--service takes an https address like https://127.0.0.1:8443, not \"" + printable(v) + "\"");
    return v;
}

// The error_code overload makes a path that cannot be examined count as missing instead of
// throwing a filesystem exception.
std::string readableFile(const std::string& opt, const std::string& v) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(v, ec)) throw std::runtime_error(opt + ": no such file \"" + printable(v) + "\"");
    return v;
}

// The set sorts the frames and drops duplicates, so "30,10,30" gives 10 and 30. parseOptions
// relies on that order to find the latest frame.
std::set<long long> frameList(const std::string& opt, const std::string& v) {
    std::set<long long> frames;
    std::size_t start = 0;
    while (true) {
        auto comma = v.find(',', start);
        // Without a further comma, comma is npos and the length passed to substr exceeds what is
        // left, so the last piece runs to the end of the text.
        frames.insert(wholeNumber(opt, v.substr(start, comma - start), 1));
        if (comma == std::string::npos) return frames;
        start = comma + 1;
    }
}
}  // namespace

Options parseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            // An empty argument counts as a missing value. The lambda holds i by reference, so
            // taking the value also makes the loop skip it.
            if (i + 1 >= argc || !*argv[i + 1]) throw std::runtime_error(a + " needs a value");
            return argv[++i];
        };
        // For --autoplay= the prefix is 11 characters long, so "--autoplay=endless:5" hands
        // "endless:5" to AutoplayMode::parse. --help only sets a flag; a wrong argument after it
        // still throws.
        if (a == "--headless") o.headless = true;
        else if (a == "--frames") o.frames = wholeNumber(a, value(), 0);
        else if (a == "--input") o.inputFile = value();
        else if (a == "--seed") o.seed = static_cast<std::uint64_t>(wholeNumber(a, value(), 0));
        else if (a == "--trace") o.traceFile = value();
        else if (a == "--package") o.packageDir = value();
        else if (a == "--save-dir") o.saveDir = value();
        else if (a == "--device") deviceSize(value(), o);
        else if (a == "--shot-at") o.shotAt = frameList(a, value());
        else if (a == "--shot-every") o.shotEvery = wholeNumber(a, value(), 1);
        else if (a == "--out") o.outDir = value();
        else if (a == "--service") o.service = serviceAddress(value());
        else if (a == "--service-ca") o.serviceCa = readableFile(a, value());
        else if (a == "--autoplay") o.autoplay = AutoplayMode::parse("");
        else if (a.rfind("--autoplay=", 0) == 0) o.autoplay = AutoplayMode::parse(a.substr(11));
        else if (a == "--help" || a == "-h") o.help = true;
        else throw std::runtime_error("unknown option \"" + printable(a) + "\"");
    }
    // These checks wait until the loop is over because the options may come in any order.
    if (o.wantsShots() && o.outDir.empty()) throw std::runtime_error("--shot-at and --shot-every need --out DIR");
    // A negative runFrames() means no end, so any frame is allowed. A headless run without
    // --frames or the bot lasts 1800 frames, so --shot-at 1801 is refused here.
    if (!o.shotAt.empty() && o.runFrames() >= 0 && *o.shotAt.rbegin() > o.runFrames())
        throw std::runtime_error("--shot-at " + std::to_string(*o.shotAt.rbegin()) + " is past the run's last frame " +
                                 std::to_string(o.runFrames()));
    return o;
}

}  // namespace tesk
