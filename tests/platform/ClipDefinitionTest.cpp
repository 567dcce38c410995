// Reading clip definitions and holding them against their classes' contracts.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ClipDefinition.h"
#include "platform/ClipRegistry.h"
#include "services/TempFolder.h"

namespace tesk {
namespace {

// Covers the short forms and defaults: a single number for frames means that one frame, art
// without frames lasts the whole clip, and a child with a text is a text field rather than a clip.
TEST(ClipDefinition, ReadsFramesLabelsArtAndChildren) {
    auto d = parseClipDefinition("d", R"({
        "frames": 10, "labels": {"open": 2, "close": 8},
        "art": [{"rect": [0, 0, 100, 50], "fill": "#ff000080", "frames": [1, 4]},
                {"ellipse": [0, 0, 20, 20]}],
        "children": [{"name": "btn", "class": "c", "frames": 3, "x": 5},
                     {"name": "label", "text": "はい", "box": [0, 0, 80, 20], "size": 18}]})");
    EXPECT_EQ(d.frames, 10);
    EXPECT_EQ(d.frameOf("close"), 8);
    EXPECT_EQ(d.labelOn(2), "open");
    // A label belongs to its own frame only; frame 3 does not take on "open" from frame 2.
    EXPECT_EQ(d.labelOn(3), "");
    ASSERT_EQ(d.art.size(), 2u);
    // The fourth pair of hex digits is the opacity: 80 is 128, out of 255.
    EXPECT_DOUBLE_EQ(d.art[0].fill->a, 128.0 / 255.0);
    EXPECT_EQ(d.art[1].frames.to, 10);  // every frame by default
    ASSERT_EQ(d.children.size(), 2u);
    EXPECT_EQ(d.children[0].frames.from, 3);
    EXPECT_EQ(d.children[0].frames.to, 3);
    EXPECT_TRUE(d.children[1].isText);
    EXPECT_EQ(d.children[1].text, "はい");
}

TEST(ClipDefinition, RejectsWhatCannotBePlayed) {
    struct Case {
        const char* json;
        const char* says;
    };
    // Each row breaks one rule and gives a piece of the message that must name it. With 3 frames,
    // for example, label "a" on 4 and art on frames 2 to 5 both run past the end, and key frames 2
    // then 1 are out of order.
    const Case cases[] = {
        {"[1, 2]", "expected an object"},
        {"{\"frames\": 0}", "frames"},
        {"{\"frames\": 3, \"labels\": {\"a\": 4}}", "label \"a\""},
        {"{\"frames\": 3, \"labels\": {\"a\": 2, \"b\": 2}}", "share a frame"},
        {"{\"frames\": 3, \"art\": [{\"rect\": [0, 0, 1]}]}", "rect"},
        {"{\"frames\": 3, \"art\": [{\"blob\": 1}]}", "unknown art"},
        {"{\"frames\": 3, \"art\": [{\"rect\": [0, 0, 1, 1], \"fill\": \"red\"}]}", "colour"},
        {"{\"frames\": 3, \"art\": [{\"rect\": [0, 0, 1, 1], \"frames\": [2, 5]}]}", "outside 1-3"},
        {"{\"frames\": 3, \"children\": [{\"class\": \"x\"}]}", "name"},
        {"{\"frames\": 3, \"children\": [{\"name\": \"k\", \"class\": \"x\", \"keys\": [{\"frame\": 2}, {\"frame\": 1}]}]}", "key frames"},
        {"{\"frames\": \"many\"}", "frames"},
        {"{not json", "JSON"},
    };
    for (auto& c : cases) {
        try {
            parseClipDefinition("bad", c.json);
            // Does not stop the loop, so one run reports every definition that was wrongly
            // accepted.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.json << " -> " << e.what();
        }
    }
}

// Which art a frame shows, also after the art has been changed or the definition copied and
// changed: the per-frame lists are worked out once and must not go stale.
TEST(ClipDefinition, ArtOnAFrameIsTheArtWhoseFramesHoldIt) {
    auto d = parseClipDefinition("d", R"({"frames": 6, "art": [{"rect": [0, 0, 10, 10]},
        {"rect": [0, 0, 20, 20], "frames": [2, 3]}, {"rect": [0, 0, 30, 30], "frames": [5, 5]}]})");
    // artOn() gives pointers into the definition's own art, and the distance from its start is the
    // index. A copy must therefore have lists that point into the copy's art, not the original's.
    auto shown = [](const ClipDefinition& def, int frame) {
        std::vector<std::size_t> items;
        for (const ArtItem* a : def.artOn(frame)) items.push_back(std::size_t(a - def.art.data()));
        return items;
    };
    using Items = std::vector<std::size_t>;
    // Frames 0 and 7 lie outside the clip's 1 to 6 and show nothing, not even the first item,
    // which lasts the whole clip.
    const std::pair<int, Items> cases[] = {{0, {}},     {1, {0}}, {2, {0, 1}}, {3, {0, 1}},
                                           {4, {0}},    {5, {0, 2}}, {6, {0}}, {7, {}}};
    for (auto& [frame, items] : cases) EXPECT_EQ(shown(d, frame), items) << "frame " << frame;

    ClipDefinition copy = d;
    // The third item moves up to index 1, so frame 2 loses an item and frame 5 now shows 0 and 1.
    copy.art.erase(copy.art.begin() + 1);
    EXPECT_EQ(shown(copy, 2), Items{0});
    EXPECT_EQ(shown(copy, 5), (Items{0, 1}));
    EXPECT_EQ(shown(d, 2), (Items{0, 1})) << "the original keeps its art";

    // The new item is a copy of the one on frame 5, then moved to frame 4. Frame 4 was already
    // asked for above, so a list kept from then would lack index 3.
    d.art.push_back(d.art[2]);
    d.art.back().frames = {4, 4};
    EXPECT_EQ(shown(d, 4), (Items{0, 3}));
}

TEST(ClipContract, NamesEveryBreach) {
    auto d = parseClipDefinition("d", R"({"frames": 20, "labels": {"open": 2, "close": 15},
        "art": [{"rect": [0, 0, 100, 40]}],
        "children": [{"name": "close_btn", "class": "x", "frames": [6, 14]}]})");
    // Each label has a range of frames it may be on: "close" is on 15, within 10 to 19. The child
    // must be there on the given frame, and the art must be at least 100 by 40.
    ClipContract ok{10, {{"open", 2, 2}, {"close", 10, 19}}, {{"close_btn", 6}}, 100, 40};
    EXPECT_TRUE(ok.check(d).empty());
    // Breaks every part once: 20 frames for 30, "open" on 2 instead of 3, no "gone", close_btn
    // ending on 14 but needed on 15, and art 100 wide for 101. The height of 0 asks for nothing,
    // so five problems come, in this order.
    ClipContract strict{30, {{"open", 3, 3}, {"gone", 1, 20}}, {{"close_btn", 15}}, 101, 0};
    auto problems = strict.check(d);
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_NE(problems[0].find("needs at least 30"), std::string::npos);
    EXPECT_NE(problems[1].find("\"open\" is on frame 2, needs 3"), std::string::npos);
    EXPECT_NE(problems[2].find("no label \"gone\""), std::string::npos);
    EXPECT_NE(problems[3].find("close_btn"), std::string::npos);
    EXPECT_NE(problems[4].find("smaller"), std::string::npos);
}

// Every clip class the game registers has a definition that meets its contract.
TEST(AssetContracts, EveryClassMatchesItsDefinition) {
    for (auto& name : ClipRegistry::classNames()) {
        // rfind from position 0 can match only at the start, so this is a prefix test. A clip
        // class made for a test needs the "t_" prefix, or it is held to a shipped definition here.
        if (name.rfind("t_", 0) == 0) continue;  // test-local classes
        for (auto& p : ClipRegistry::problems(name)) ADD_FAILURE() << name << " " << p;
    }
}

TEST(AssetContracts, ShippedDefinitionsAllParse) {
    ClipLibrary lib;
    auto errors = lib.loadFolder(TESK_SOURCE_DIR "/assets/clips");
    for (auto& e : errors) ADD_FAILURE() << e;
}


// Making a clip that contains itself would never end: the loader names every such group and keeps
// none of it, and keeps the rest (a clip used twice is no cycle).
TEST(ClipLibrary, ClipsThatContainThemselvesAreNamedAndNotLoaded) {
    testing::TempFolder dir;
    // Writes name.json with one child per class listed. All children share the name "c", as only
    // the classes matter for finding cycles.
    auto clip = [&](const std::string& name, std::vector<std::string> children) {
        std::string list;
        for (auto& c : children) list += (list.empty() ? "" : ", ") + ("{\"name\": \"c\", \"class\": \"" + c + "\"}");
        dir.put(name + ".json", "{\"children\": [" + list + "]}");
    };
    clip("self", {"self"});
    clip("a", {"b"});
    clip("b", {"c"});
    // Closes the ring a, b, c. The leaf it also uses is not part of the ring and stays loaded.
    clip("c", {"a", "leaf"});
    // Leads into the ring but is not on it, so it is kept although the clip it uses is not.
    clip("holder", {"a"});
    clip("diamond", {"left", "right"});
    clip("left", {"leaf"});
    clip("right", {"leaf"});
    // A class without a definition is no loading error; only the two cycles are reported.
    clip("leaf", {"not_defined"});
    ClipLibrary lib;
    auto errors = lib.loadFolder(dir.path());
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("clips \"a\", \"b\", \"c\" contain one another"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("clip \"self\" contains itself"), std::string::npos) << errors[1];
    EXPECT_EQ(lib.names(), (std::vector<std::string>{"diamond", "holder", "leaf", "left", "right"}));
}

// A definition that cannot be looked at is named and passed over; the rest load.
TEST(ClipLibrary, UnreadableEntriesInTheFolderArePassedOver) {
    testing::TempFolder dir;
    dir.put("good.json", "{}");
    // Subfolders are searched too, and a clip is named by its file alone, without the folder.
    dir.put("deeper/also_good.json", "{}");
    // This link leads to itself and the next two to each other, so none can be opened: three
    // errors, one for each link.
    std::filesystem::create_symlink("self.json", dir / "self.json");
    std::filesystem::create_symlink("b.json", dir / "a.json");
    std::filesystem::create_symlink("a.json", dir / "b.json");
    // Points back to the top folder. Following it would meet the same files over and over; the
    // exact count of three errors below also shows that it is skipped without one.
    std::filesystem::create_directory_symlink(dir.path(), dir / "deeper/up");  // not followed
    ClipLibrary lib;
    auto errors = lib.loadFolder(dir.path());
    EXPECT_EQ(lib.names(), (std::vector<std::string>{"also_good", "good"}));
    ASSERT_EQ(errors.size(), 3u);
    for (auto& e : errors) EXPECT_NE(e.find("Too many levels of symbolic links"), std::string::npos) << e;
}

}  // namespace
}  // namespace tesk
