// contact-sheet: draws every clip definition's frames into PNG pages, to look the art over at once.
#include <cstdio>
#include <exception>
#include <string>

#include "ContactSheet.h"
#include "platform/ClipDefinition.h"
#include "platform/TextNumbers.h"
#include "platform/render/BitmapLibrary.h"

using namespace tesk;

namespace {

const char* const Usage =
    "usage: contact-sheet --out DIR [--clips DIR] [--bitmaps DIR] [--frames N]\n"
    "  --out DIR      where the pages go (sheet_001.png, ...); made if missing\n"
    "  --clips DIR    the clip definitions (default: the build's assets/clips)\n"
    "  --bitmaps DIR  the bitmap definitions (default: the build's assets/bitmaps)\n"
    "  --frames N     clips longer than N frames show N of them, and their labelled ones (default 24)\n";

// Gives main the exit status for a wrong command line, 2; failures after the options are read end
// with 1.
int fail(const std::string& message) {
    std::fprintf(stderr, "contact-sheet: %s\n%s", message.c_str(), Usage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The default folders are joined at compile time, so TESK_ASSETS_DIR must be a string literal.
    // An empty out or frames means that the option was not given.
    std::string out, clips = TESK_ASSETS_DIR "/clips", bitmaps = TESK_ASSETS_DIR "/bitmaps", frames;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        }
        // Picks the string that the option fills, or null for an unknown one. An option given
        // twice keeps its last value.
        std::string* value = a == "--out"       ? &out
                             : a == "--clips"   ? &clips
                             : a == "--bitmaps" ? &bitmaps
                             : a == "--frames"  ? &frames
                                                : nullptr;
        if (!value) return fail("unknown option " + a);
        if (i + 1 >= argc) return fail(a + " needs a value");
        *value = argv[++i];
    }
    ContactSheetLayout layout;
    if (!frames.empty()) {
        long long n = 0;
        // The range is checked while n is still a long long, so the cast below cannot cut it. The
        // lower bound of 2 is also the least that sampleFrames works with.
        if (!readWholeNumber(frames, n) || n < 2 || n > 1000)
            return fail("--frames takes a whole number from 2 to 1000, not \"" + frames + "\"");
        layout.framesPerClip = static_cast<int>(n);
    }
    if (out.empty()) return fail("--out is needed");

    // ContactSheet::write searches this same global library, so it has to be filled before the
    // drawing starts, and every name taken from it below can be found there.
    auto& library = ClipLibrary::global();
    // Definitions that cannot be read are named; the rest are still drawn.
    for (auto& err : library.loadFolder(clips)) std::fprintf(stderr, "contact-sheet: %s\n", err.c_str());
    for (auto& err : BitmapLibrary::global().loadFolder(bitmaps)) std::fprintf(stderr, "contact-sheet: %s\n", err.c_str());
    auto names = library.names();
    // Stops before the output folder is made.
    if (names.empty()) {
        std::fprintf(stderr, "contact-sheet: no clip definitions in %s\n", clips.c_str());
        return 1;
    }
    try {
        auto pages = ContactSheet(layout).write(names, out);
        std::printf("%zu clips on %zu pages in %s\n", names.size(), pages.size(), out.c_str());
    } catch (const std::exception& e) {
        // Pages finished before the failure stay in the folder.
        std::fprintf(stderr, "contact-sheet: %s\n", e.what());
        return 1;
    }
    return 0;
}
