// The app lifecycle, the device facts, the build-properties source and where game code finds the services.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TempFolder.h"
#include "TestRuntime.h"
#include "platform/services/FakeNativeExtension.h"
#include "platform/services/ServiceAccess.h"

namespace tesk {
namespace {

// The same listener object and counter serve the whole test, so invokes shows both a lost event
// and a repeated one.
class LifecycleTest : public testing::RuntimeTest {
protected:
    AppLifecycle lifecycle{*rt};
    int invokes = 0;
    Listener onInvoke{[this](Event&) { ++invokes; }};
};

TEST_F(LifecycleTest, InvokeWaitsForItsFirstListenerAndComesOnce) {
    // Nobody listens yet, so the event has to be held back through these ticks instead of being
    // lost.
    lifecycle.started();
    ticks(3);
    EXPECT_EQ(invokes, 0);
    rt->app().addEventListener(events::Invoke, onInvoke);
    EXPECT_EQ(invokes, 0) << "delivered inside addEventListener";
    ticks(2);
    EXPECT_EQ(invokes, 1);
    // The listener is still attached, so the unchanged count below means that a second start sends
    // no further event.
    lifecycle.started();
    ticks(3);
    EXPECT_EQ(invokes, 1);
}

TEST_F(LifecycleTest, ExitEndsTheRunAfterThisTick) {
    lifecycle.exit();
    EXPECT_TRUE(rt->exitRequested());
    long long before = rt->frame();
    // Exit was requested before the run began, so even with ten ticks allowed the frame number
    // must not move.
    rt->run(10);
    EXPECT_EQ(rt->frame(), before);
}

TEST(DeviceFacts, DesktopNamesNoIPhone) {
    std::string os = systemOsName();
    // A result of 0 means the name starts with "Linux"; whatever follows is left open.
    EXPECT_EQ(os.rfind("Linux", 0), 0u) << os;
    EXPECT_EQ(os.find("iPhone"), std::string::npos);
}

TEST(DeviceFacts, BuildPropertiesComeFromTheFirstFileThatExists) {
    testing::TempFolder dir;
    dir.put("build.prop", "ro.product.model=Desk\n");
    dir.put("os-release", "ID=debian\n");
    dir.put("empty", "");
    std::filesystem::create_directory(dir / "a-folder");
    struct Case { std::vector<std::string> files; std::optional<std::string> text; };
    // Existence alone decides which file is used. A path that does not exist is skipped, but an
    // empty file ends the search with an empty text, and a folder ends it with no value even
    // though a readable file comes next.
    for (const Case& c : {Case{{dir / "build.prop", dir / "os-release"}, "ro.product.model=Desk\n"},
                          Case{{dir / "none", dir / "os-release"}, "ID=debian\n"},
                          Case{{dir / "empty", dir / "os-release"}, ""},
                          Case{{dir / "a-folder", dir / "os-release"}, std::nullopt},
                          Case{{dir / "none", dir / "none2"}, std::nullopt}})
        EXPECT_EQ(readBuildProperties(c.files), c.text) << c.files.front();
}

TEST(ServiceAccess, GameCodeFindsWhatWasInstalledAndALoudErrorOtherwise) {
    // The installed services live outside any fixture, so whatever an earlier test left behind has
    // to be cleared before the errors can be expected.
    services::uninstallAll();
    EXPECT_THROW(services::privateStorage(), std::logic_error);
    EXPECT_THROW(services::nativeExtension(), std::logic_error);
    auto fake = std::make_shared<FakeNativeExtension>();
    // Converted to the interface type, while fake keeps the concrete pointer for the identity
    // check below. The kind of argument tells install which service is meant: an extension, a
    // storage or a function giving the build properties.
    services::install(std::shared_ptr<NativeExtension>(fake));
    services::install(std::make_shared<PrivateStorage>("/tmp/x"));
    services::install([] { return std::optional<std::string>("ro.build.id=1"); });
    // Comparing addresses shows that game code gets the installed object itself and not a copy.
    EXPECT_EQ(&services::nativeExtension(), fake.get());
    EXPECT_EQ(services::privateStorage().folder(), "/tmp/x");
    EXPECT_EQ(services::buildProperties(), "ro.build.id=1");
    // Clears the services again so that they do not leak into tests that run later in the same
    // process.
    services::uninstallAll();
    EXPECT_THROW(services::nativeExtension(), std::logic_error);
}

}  // namespace
}  // namespace tesk
