// The URL opener: which addresses may be opened, and that they reach the opener as one argument.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "TempFolder.h"
#include "TestRuntime.h"
#include "platform/services/UrlOpener.h"

namespace tesk {
namespace {

using testing::TempFolder;

TEST(UrlOpener, AcceptsOnlyWebAndCompanionAddressesWithoutControlCharacters) {
    // Schemes match in full and in any letter case, so "spvrimx" fails and "HTTPS" passes. Shell
    // characters are allowed because no shell sees the address, while a leading dash is refused
    // because the opener could take it for an option. The length of 11 ends that string right
    // after its zero byte, which a plain literal would have cut off.
    struct Case { std::string url; bool ok; };
    for (const Case& c : {Case{"https://example.com/store?id=1", true}, Case{"http://example.com/", true},
                          Case{"spvrim://", true}, Case{"HTTPS://EXAMPLE.COM", true},
                          Case{"https://example.com/a;b$(c)`d`", true}, Case{"", false},
                          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                          Case{"-https://x", false}, Case{"--help", false}, Case{"https:/x", false},
                          Case{"mailto:a@b", false}, Case{"https://x/\n--help", false},
                          Case{std::string("https://x/\0y", 11), false}, Case{"https://x/\x7f", false},
                          Case{"spvrimx://", false}})
        EXPECT_EQ(isOpenableUrl(c.url), c.ok) << c.url;
}

// A stand-in for xdg-open that writes how many arguments it got and each one on its own line.
class FakeOpener {
public:
    // The folder must be declared before the two paths, because members are initialised in this
    // order and both paths are built from it.
    TempFolder dir;
    std::string program = dir / "open";
    std::string output = dir / "args";
    FakeOpener() {
        // The script writes to a temporary name and then renames it. Since the rename is a single
        // step, a test that sees the output file also sees all of it.
        dir.put("open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + output + ".tmp' && mv '" + output + ".tmp' '" +
                            output + "'\n");
        ::chmod(program.c_str(), 0755);
    }
    // Polls up to 500 times at 10 ms, about five seconds, because the opener's program runs on its
    // own. On a timeout the file is missing and the result is an empty string, which fails the
    // caller's comparison.
    std::string waitForArgs() const {
        for (int i = 0; i < 500 && !std::filesystem::exists(output); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return dir.get("args");
    }
};

TEST(UrlOpener, PassesTheUrlAsOneArgumentWithoutAShell) {
    FakeOpener fake;
    SystemUrlOpener opener(fake.program);
    std::string url = "https://example.com/a;b$(touch c)&d|e `f` 'g\"";
    ASSERT_TRUE(opener.open(url));
    // The leading 1 is the argument count. Splitting at the space or the quotes would raise it,
    // and expansion by a shell would change the line after it.
    EXPECT_EQ(fake.waitForArgs(), "1\n" + url + "\n");
    EXPECT_EQ(fake.dir.entryCount(), 2u);  // the script and its output: nothing was run from the URL
}

TEST(UrlOpener, RefusedUrlStartsNothing) {
    FakeOpener fake;
    SystemUrlOpener opener(fake.program);
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    EXPECT_FALSE(opener.open("--version"));
    // A program started by mistake would need a moment to write its output, so checking at once
    // could pass too early.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(fake.output));
}

TEST(UrlOpener, HandlerQueryReadsTheRegisteredProgram) {
    TempFolder dir;
    // The script answers only when its third argument is the expected scheme type, and exits with
    // 0 either way. The absence of a handler therefore has to be read from the empty output, not
    // from the exit status.
    dir.put("query", "#!/bin/sh\n[ \"$3\" = x-scheme-handler/spvrim ] && echo companion.desktop\nexit 0\n");
    ::chmod((dir / "query").c_str(), 0755);
    SystemUrlOpener opener("xdg-open", dir / "query");
    EXPECT_TRUE(opener.hasHandler("spvrim"));
    EXPECT_FALSE(opener.hasHandler("other"));
    EXPECT_FALSE(opener.hasHandler("spv rim; x"));
    // A query program that cannot be started counts as no handler.
    EXPECT_FALSE(SystemUrlOpener("xdg-open", dir / "missing").hasHandler("spvrim"));
}

TEST(UrlOpener, HeadlessRecordsAndTracesInsteadOfOpening) {
    Runtime rt;
    TempFolder dir;
    ASSERT_TRUE(rt.trace().open(dir / "trace"));
    // The list given here decides what hasHandler answers. It does not limit open, which applies
    // the address rules: the refused address is missing from the recorded ones.
    RecordingUrlOpener opener({"spvrim"});
    EXPECT_TRUE(opener.open("spvrim://"));
    EXPECT_FALSE(opener.open("ftp://x"));
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"spvrim://"});
    EXPECT_TRUE(opener.hasHandler("spvrim"));
    EXPECT_FALSE(opener.hasHandler("https"));
}

}  // namespace
}  // namespace tesk
