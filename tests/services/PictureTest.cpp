// Pictures by URL and the page check, against the loopback HTTPS server.
#include <gtest/gtest.h>

#include "HttpFixture.h"
#include "TestPng.h"
#include "platform/services/PageCheck.h"
#include "platform/services/PictureLoader.h"

namespace tesk {
namespace {

using testing::Certificates;
using testing::HttpsTestServer;
using testing::RecordedRequest;
using testing::TestResponse;

// 2 x 1: opaque red, then half-transparent white.
const std::string TwoPixels = testing::pngBytes(2, 1, {255, 0, 0, 255, 255, 255, 255, 128});

// The second pixel is white at alpha 128, so each colour channel becomes 255 * 128 / 255 = 128, or
// 0x80, the same as its alpha. The opaque red pixel keeps its values and shows the channel order:
// RGBA in the source, alpha in the top byte of the result.
TEST(DecodePicture, GivesPremultipliedArgb) {
    auto pic = decodePicture(TwoPixels, 100);
    ASSERT_TRUE(pic.bitmap) << pic.error;
    EXPECT_EQ(pic.bitmap->width(), 2);
    EXPECT_EQ(pic.bitmap->height(), 1);
    EXPECT_EQ(pic.bitmap->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(pic.bitmap->getPixel32(1, 0), 0x80808080u);
}

TEST(DecodePicture, RefusesJunkAndPicturesOverThePixelLimitFromTheirHeader) {
    std::string huge = TwoPixels;
    // IHDR width at bytes 16..19: claim 60000 x 1 while the data stays 2 x 1.
    huge[16] = 0, huge[17] = 0, huge[18] = static_cast<char>(0xEA), huge[19] = 0x60;
    // Each case names a fragment its error must contain, so a refusal for another reason fails the
    // test. The altered header claims 60000 pixels (0xEA60 by 1) against a limit of 1000, and the
    // untouched picture has 2 pixels against a limit of 1.
    struct Case { const char* what; std::string bytes; std::size_t limit; const char* says; };
    for (const Case& c : {Case{"junk", "not a picture at all", 100, "not a PNG"}, Case{"empty", "", 100, "not a picture"},
                          Case{"header claims too many pixels", huge, 1000, "limit"},
                          Case{"just over the limit", TwoPixels, 1, "limit"}}) {
        auto pic = decodePicture(c.bytes, c.limit);
        EXPECT_FALSE(pic.bitmap) << c.what;
        EXPECT_NE(pic.error.find(c.says), std::string::npos) << c.what << ": " << pic.error;
    }
}

class PictureTest : public testing::HttpTest {
protected:
    // Paths without a picture get 404. The body of /big.png is a valid picture followed by 4000
    // zero bytes, so its header still says 2 x 1 and only its length in bytes is excessive.
    HttpsTestServer server{Certificates::get().trusted, [](const RecordedRequest& r) {
                               TestResponse res;
                               if (r.target == "/ad.png") res.body = TwoPixels;
                               else if (r.target == "/big.png") res.body = TwoPixels + std::string(4000, '\0');
                               else res.status = 404;
                               return res;
                           }};
    // Exactly one of bitmap and why is expected to be filled. The done flag is separate so that a
    // reported failure can be told from an answer that never came.
    struct Got {
        std::shared_ptr<BitmapData> bitmap;
        std::string why;
        bool done = false;
    };
    // The loader and the result are locals, and the callbacks write to the result by reference.
    // Ticking until done keeps both alive while the answer is on its way.
    Got loadPicture(const std::string& path) {
        Got g;
        PictureLoader loader(*client, PictureLimits{1000, 100});
        loader.load(
            server.url(path), [&](std::shared_ptr<BitmapData> b) { g.bitmap = b, g.done = true; },
            [&](const std::string& why) { g.why = why, g.done = true; });
        tickUntil([&] { return g.done; });
        return g;
    }
};

TEST_F(PictureTest, LoadsAPictureAndFailsOnMissingOrOversizedOnes) {
    auto ok = loadPicture("/ad.png");
    ASSERT_TRUE(ok.bitmap) << ok.why;
    EXPECT_EQ(ok.bitmap->getPixel32(0, 0), 0xFFFF0000u);
    // One request fails by its status and the other by its size; both must go through the failure
    // callback with a reason and without a bitmap.
    for (const char* path : {"/missing.png", "/big.png"}) {
        auto bad = loadPicture(path);
        EXPECT_TRUE(bad.done) << path;
        EXPECT_FALSE(bad.bitmap) << path;
        EXPECT_FALSE(bad.why.empty()) << path;
    }
}

TEST_F(PictureTest, PageCheckReportsLoadedOnlyForAPageThatArrived) {
    // The three addresses cover a served body, an answer with status 404 and a port where no
    // server listens. The first is a picture, so what counts is that the address loads, not that
    // it holds HTML.
    struct Case { std::string url; bool loaded; };
    for (const Case& c : {Case{server.url("/ad.png"), true}, Case{server.url("/terms/none"), false},
                          Case{"https://127.0.0.1:" + std::to_string(HttpsTestServer::unusedPort()) + "/", false}}) {
        // An optional keeps "no answer yet" apart from "not loaded", which a plain bool starting
        // at false would confuse in the two failing cases.
        std::optional<bool> loaded;
        checkPage(*client, c.url, [&](bool ok, const std::string&) { loaded = ok; });
        tickUntil([&] { return loaded.has_value(); });
        ASSERT_TRUE(loaded) << c.url;
        EXPECT_EQ(*loaded, c.loaded) << c.url;
    }
}

}  // namespace
}  // namespace tesk
