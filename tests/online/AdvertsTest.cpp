// The house adverts: the list and its pictures fetched at start-up, pictures that fail, and the
// title's banner rotating over the ones that loaded.
#include "CompanionFixture.h"
#include "platform/Bitmap.h"
#include "shell/title/mc_title_object.h"

namespace tesk::testing {
namespace {

using companion::CompanionService;
using ::testing::ElementsAre;

// Serves advert lists from the in-process service, runs the root up to its logo, and compares the
// requests that arrived with the global lists of pictures and links. The two lists run in
// parallel: one index names a picture and its link, and a null picture marks one that did not
// load. The service has to be set up before the root starts, because the list is fetched during
// start-up. The banner test then follows the global index as it steps through those lists.
class AdvertsTest : public CompanionFixture {
protected:
    // Keeps the order of arrival, and covers every request since the service was created, restarts
    // included.
    std::vector<std::string> pictures() const {
        std::vector<std::string> out;
        for (auto& p : paths())
            if (p.starts_with("/ads/")) out.push_back(p);
        return out;
    }
    std::vector<bool> loaded() const {
        std::vector<bool> out;
        for (auto& p : Global::G_ADMOB_IMAGE_LOADER) out.push_back(p != nullptr);
        return out;
    }
};

TEST_F(AdvertsTest, OneTwoOrThreePicturesLoadInOrderAndNoMoreThanTheBannerShows) {
    struct Case {
        int adverts;
        std::vector<std::string> fetched;
    };
    // The last row lists five adverts, yet only the first three are fetched.
    for (const Case& c : {Case{1, {"/ads/banner_1.png"}}, Case{2, {"/ads/banner_1.png", "/ads/banner_2.png"}},
                          Case{3, {"/ads/banner_1.png", "/ads/banner_2.png", "/ads/banner_3.png"}},
                          Case{5, {"/ads/banner_1.png", "/ads/banner_2.png", "/ads/banner_3.png"}}}) {
        SCOPED_TRACE(c.adverts);
        service->setAdverts(c.adverts);
        // The request log outlives a restart, so each row compares only what came after this
        // count: the second row skips the first row's single picture.
        std::size_t before = pictures().size();
        if (root) restart();
        else start();
        ASSERT_TRUE(runUntil(RootScene::LOGO, 30));
        auto all = pictures();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()), c.fetched);
        EXPECT_EQ(Global::G_ADMOB_IMAGE_LOADER.size(), c.fetched.size());
        EXPECT_EQ(Global::G_ADMOB_IMAGE_URL.size(), c.fetched.size());
        EXPECT_EQ(traced("advert").back(), std::to_string(c.fetched.size()));
        for (auto& p : Global::G_ADMOB_IMAGE_LOADER) {
            ASSERT_TRUE(p);
            EXPECT_EQ(p->width(), 640);
            EXPECT_EQ(p->height(), 113);
        }
    }
}

// A picture that cannot be had leaves its slot empty: the links stay by their pictures.
TEST_F(AdvertsTest, APictureThatFailsIsSkippedAndTheListsStayAligned) {
    std::string base = service->url();
    // Three entries, one good: the second address gives a 404, the third answers with a page that
    // cannot be read as a picture.
    service->answer(CompanionService::AdmobInfo,
                    CompanionService::body(R"({"list":[)"
                                           R"({"admob_image_url":")" + base + R"(/ads/banner_1.png","admob_url":"https://ads.example/1"},)"
                                           R"({"admob_image_url":")" + base + R"(/nothing.png","admob_url":"https://ads.example/2"},)"
                                           R"({"admob_image_url":")" + base + R"(/terms/terms_list.php","admob_url":"https://ads.example/3"}]})"));
    start();
    ASSERT_TRUE(runUntil(RootScene::LOGO, 30));
    EXPECT_THAT(loaded(), ElementsAre(true, false, false)) << "a 404 and a page that is no picture";
    // All three links stay, including those of the failed pictures; dropping them would shift
    // later links onto the wrong picture.
    EXPECT_THAT(Global::G_ADMOB_IMAGE_URL, ElementsAre("https://ads.example/1", "https://ads.example/2", "https://ads.example/3"));
    // The trace counts the pictures that loaded, not the three that were listed.
    EXPECT_THAT(traced("advert"), ElementsAre("1"));
    EXPECT_THAT(traced("net"), ::testing::Contains("3 picture_failed"));
    EXPECT_FALSE(shownAlert()) << "a failed picture asks nothing of the player";
}

TEST_F(AdvertsTest, PicturesComeOnlyOverHttps) {
    // Takes the port with its colon, so that the plain-http address below points at the same port
    // as the service.
    std::string port = service->url().substr(service->url().rfind(':'));
    service->answer(CompanionService::AdmobInfo,
                    CompanionService::body(R"({"list":[{"admob_image_url":"http://127.0.0.1)" + port +
                                           R"(/ads/banner_1.png"},{"admob_image_url":"file:///etc/hostname"}]})"));
    start();
    ASSERT_TRUE(runUntil(RootScene::LOGO, 30));
    // Both refused entries still get an empty slot each.
    EXPECT_THAT(loaded(), ElementsAre(false, false));
    EXPECT_TRUE(pictures().empty());
}

TEST_F(AdvertsTest, TheBannerRotatesOverThePicturesThatLoaded) {
    service->setAdverts(3);
    // Only the middle picture fails, which leaves a gap that the rotation has to step over.
    service->answer("/ads/banner_2.png", CompanionService::status(404));
    bootWithService();
    auto title = std::dynamic_pointer_cast<mc_title_object>(titleAtRest());
    ASSERT_TRUE(title);
    ASSERT_THAT(loaded(), ElementsAre(true, false, true));
    std::vector<int> shown;
    for (int turn = 0; turn < 4; ++turn) {
        auto banner = title->child<Bitmap>("admob_btn");
        ASSERT_TRUE(banner);
        // The bitmap must be the very one in the slot that the index names, so index and picture
        // change together.
        EXPECT_EQ(banner->bitmapData, Global::G_ADMOB_IMAGE_LOADER[static_cast<std::size_t>(Global::G_ADMOB_NUNMBER)]);
        shown.push_back(Global::G_ADMOB_NUNMBER);
        ticks(mc_title_object::ADMOB_CHANGE_FRAMES);
    }
    // Index 1 is empty and is skipped; after 2 the rotation wraps to 0.
    EXPECT_THAT(shown, ElementsAre(0, 2, 0, 2));
    // A tap on it opens the link of the picture on show, through the opener's allow-list.
    tap(*title->getChildByName("admob_btn"));
    ticks(1);
    ASSERT_FALSE(opener->opened().empty());
    // The index is read again because the loop's last wait can have changed the picture once more.
    EXPECT_EQ(opener->opened().back(), Global::G_ADMOB_IMAGE_URL[static_cast<std::size_t>(Global::G_ADMOB_NUNMBER)]);
}

}  // namespace
}  // namespace tesk::testing
