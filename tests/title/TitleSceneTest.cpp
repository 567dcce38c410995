// The title scene on its own: readiness, what each control opens, the dimmer, the banner.
#include <gtest/gtest.h>

#include "TitleFixture.h"
#include "platform/render/Renderer.h"
#include "platform/services/UrlOpener.h"

namespace tesk::testing {
namespace {

// Puts a title alone on the stage, lets its intro play out, then works its buttons through taps at
// their centres and judges the result by child lists, shared flags, frame ticks and rendered
// pixels. The advert pictures, their links and the slot on show live in Global and outlast a
// title, so the banner loops set the slot anew for each case and take one title off before adding
// the next. Pictures loaded before the title is added show once it is at rest; later ones need a
// call to AdmobSetUpShow.
class TitleSceneTest : public TitleFixture {};

// A dialog is added as the title's last child, so the highest index finds it, above the dimmer.
// The result is null when that child is not a MovieClip.
std::shared_ptr<MovieClip> topDialog(const Container& title) {
    return std::dynamic_pointer_cast<MovieClip>(title.getChildAt(title.numChildren() - 1));
}

TEST_F(TitleSceneTest, TouchesDuringTheIntroDoNothing) {
    auto title = addTitle();
    ticks(20);
    // Guards the premise: if the intro were already at frame 32 after 20 ticks, the taps below
    // would no longer test the intro.
    ASSERT_LT(title->currentFrame(), 32);
    std::size_t before = title->numChildren();
    for (auto* button : {"story_btn", "treaning_btn", "endless_btn", "tuto_btn", "option_btn", "menu_btn"})
        tap(*title, button);
    EXPECT_EQ(title->numChildren(), before);
    EXPECT_FALSE(dimmed(*title));
    EXPECT_FALSE(Global::G_DIALOG_OPEN);
    EXPECT_FALSE(Global::G_VRIM_BUTTON_TOUCH);
}

TEST_F(TitleSceneTest, EachButtonOpensItsDialogUnderTheDimmer) {
    struct Case {
        const char* button;
        const char* dialogClass;
        double x, y;
    };
    for (auto c : {Case{"story_btn", "mc_story_dialog", 320, 490}, Case{"treaning_btn", "mc_treaning_dialog", 320, 490},
                   Case{"endless_btn", "mc_endless_dialog", 320, 490}, Case{"tuto_btn", "mc_tutoreal_object", 320, 480},
                   Case{"option_btn", "mc_option_object", 320, 490}}) {
        SCOPED_TRACE(c.button);
        auto title = addTitle();
        // The buttons ignore touches until the intro is over, so each new title must come to rest
        // before the tap.
        toRest(*title);
        EXPECT_FALSE(dimmed(*title));
        tap(*title, c.button);
        auto dialog = topDialog(*title);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->className(), c.dialogClass);
        EXPECT_EQ(dialog->x, c.x);
        EXPECT_EQ(dialog->y, c.y);
        EXPECT_EQ(dialog->currentLabel(), "open");
        EXPECT_TRUE(dimmed(*title));
        // The dimmer takes the touches of every button: no second dialog opens.
        std::size_t open = title->numChildren();
        for (auto* button : {"story_btn", "treaning_btn", "endless_btn", "tuto_btn", "option_btn"}) {
            auto node = title->getChildByName(button);
            Rect b = node->getBounds();
            // Asks the input which node a touch at the button's centre would reach. The tap that
            // follows goes to the same point, so the child count proves that whatever took it
            // opened nothing.
            EXPECT_NE(rt->input().targetAt(b.x + b.width / 2, b.y + b.height / 2), node) << button;
            tap(*node);
        }
        EXPECT_EQ(title->numChildren(), open);
        // Taken off so that the next case's title is the only one under the taps.
        stage().removeChild(*title);
    }
}

// On a phone taller than the stage the dimmer darkens the letterbox bands as much as the stage,
// so the open dialog stands out alike everywhere around it.
TEST_F(TitleSceneTest, TheDimmerDarkensTheBandsLikeTheStage) {
    auto title = addTitle();
    toRest(*title);
    // The 640 by 960 stage is scaled by 720 / 640 = 1.125 to 720 by 1080, which leaves 200 of the
    // 1280 rows, 100 at each end. Rows 50 and 1250 therefore lie in the bands and row 600 on the
    // stage.
    Renderer phone(720, 1280);  // bands of 100 pixels above and below the stage
    auto red = [&](int x, int y) { return (phone.frame().getPixel32(x, y) >> 16) & 0xff; };
    const std::pair<int, int> points[] = {{10, 50}, {700, 1250}, {10, 600}};  // two bands, the stage
    phone.draw(stage());
    std::vector<unsigned> plain;
    for (auto [x, y] : points) plain.push_back(red(x, y));
    // Switched on by hand rather than by a button, so that no dialog covers the sampled points.
    title->getChildByName("alpha_out")->visible = true;
    phone.draw(stage());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        auto [x, y] = points[i];
        // A black pixel would stay black with or without the dimmer and pass the next check for
        // nothing.
        ASSERT_GT(plain[i], 10u) << x << "," << y << ": a colour that dimming shows";
        // Dimming must leave 40 percent of the red: 200 would become 80. The margin of 1.5 allows
        // for rounding to whole colour levels.
        EXPECT_NEAR(red(x, y), plain[i] * 0.4, 1.5) << x << "," << y;
    }
}

// An open dialog's panel hides the title's buttons under it: around the panel only the dimmer shows.
TEST_F(TitleSceneTest, DialogPanelsHideTheButtonsUnderThem) {
    const char* buttons[] = {"story_btn", "treaning_btn", "endless_btn", "tuto_btn", "option_btn", "menu_btn"};
    // The same size as the stage, so stage coordinates can be used directly as pixel coordinates
    // in the comparison.
    Renderer renderer(640, 960);
    for (const char* opener : {"story_btn", "treaning_btn", "endless_btn", "tuto_btn", "option_btn"}) {
        SCOPED_TRACE(opener);
        auto title = addTitle();
        toRest(*title);
        tap(*title, opener);
        auto dialog = topDialog(*title);
        // The opening animation must be over, or the panel might not yet have its full size and
        // place. The loop gives up after 20 ticks and leaves the failure to the assertion.
        for (int i = 0; i < 20 && dialog->isPlaying(); ++i) ticks(1);
        ASSERT_FALSE(dialog->isPlaying()) << "stands on its waiting frame";
        renderer.draw(stage());
        // A copy is needed because the second draw reuses the renderer's frame.
        auto withButtons = renderer.frame().clone();
        // No tick passes between the two draws, so the pictures can differ only where a button
        // shows through.
        for (const char* b : buttons) title->getChildByName(b)->visible = false;
        renderer.draw(stage());
        ASSERT_TRUE(dialog->contentBounds());
        Rect panel = *dialog->contentBounds();  // its own art, the arrows and buttons aside
        // The bounds are in the dialog's own coordinates. Adding its position gives stage
        // coordinates, since the title itself stands at the origin.
        panel.x += dialog->x;
        panel.y += dialog->y;
        int differing = 0;
        // The outer 24 pixels of the panel are left out on each side, so its edges are not
        // compared.
        for (int y = int(panel.y) + 24; y < int(panel.bottom()) - 24; ++y)
            for (int x = int(panel.x) + 24; x < int(panel.right()) - 24; ++x)
                differing += withButtons->getPixel32(x, y) != renderer.frame().getPixel32(x, y);
        EXPECT_EQ(differing, 0);
        stage().removeChild(*title);
    }
}

struct RotationCase {
    const char* what;
    std::initializer_list<bool> pictures;
    std::vector<int> slots;  // the slot shown at the set-up and after each 450 frames
};

TEST_F(TitleSceneTest, BannerRotatesAmongThePicturesThatExist) {
    const RotationCase cases[] = {
        {"one picture", {true}, {0, 0, 0, 0, 0}},
        {"two pictures", {true, true}, {0, 1, 0, 1, 0}},
        {"three pictures", {true, true, true}, {0, 1, 2, 0, 1}},
        {"five pictures: only the first three", {true, true, true, true, true}, {0, 1, 2, 0, 1}},
        {"the middle one failed to load", {true, false, true}, {0, 2, 0, 2, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The slot is shared state and keeps the last case's value, while each row of the table
        // starts from slot 0.
        Global::G_ADMOB_NUNMBER = 0;
        loadAdverts(c.pictures);
        auto title = addTitle();
        toRest(*title);
        std::vector<int> seen;
        // With a change every 450 frames, 2000 frames give samples at 0, 450, 900, 1350 and 1800,
        // the five entries of a row.
        for (int f = 0; f < 2000; ++f) {
            if (f % mc_title_object::ADMOB_CHANGE_FRAMES == 0) {
                ASSERT_TRUE(title->admobImage);
                // Compares pointers, so the banner must hold the very picture the slot names. With
                // the middle picture null the slot has to jump from 0 to 2.
                EXPECT_EQ(title->admobImage->bitmapData, Global::G_ADMOB_IMAGE_LOADER[Global::G_ADMOB_NUNMBER]);
                seen.push_back(Global::G_ADMOB_NUNMBER);
            }
            ticks(1);
        }
        EXPECT_EQ(seen, c.slots);
        // Unhooked before the title goes, so that nothing left of this case turns the shared slot
        // during the next one.
        title->unhookAdmobeChangeEvent();
        stage().removeChild(*title);
    }
}

TEST_F(TitleSceneTest, BannerIsPlacedBelowTheOptionsButtonAndUnderTheDimmer) {
    loadAdverts({true, true});
    auto title = addTitle();
    toRest(*title);
    auto banner = title->child<Bitmap>("admob_btn");
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->x, 0);
    EXPECT_EQ(banner->y, 800);
    // The 320 by 50 picture is stretched to twice its width but 2.26 times its height, so its
    // proportions are not kept.
    EXPECT_DOUBLE_EQ(banner->width(), 640);
    EXPECT_DOUBLE_EQ(banner->height(), 113);
    auto option = title->getChildByName("option_btn");
    // Child order is drawing order: the banner sits directly beneath the options button, and below
    // the dimmer, which can then darken it and take its touches.
    EXPECT_EQ(title->getChildIndex(*banner) + 1, title->getChildIndex(*option));
    EXPECT_LT(title->getChildIndex(*banner), title->getChildIndex(*title->getChildByName("alpha_out")));
    // A second set-up places the same picture again and hooks no second rotation.
    std::size_t handlers = rt->frameHandlerCount();
    title->AdmobSetUpShow();
    // An extra frame handler here would turn the slot twice in each period.
    EXPECT_EQ(rt->frameHandlerCount(), handlers);
    EXPECT_EQ(title->child<Bitmap>("admob_btn")->bitmapData, Global::G_ADMOB_IMAGE_LOADER[0]);
    int banners = 0;
    for (auto& c : title->children()) banners += c->name == "admob_btn";
    EXPECT_EQ(banners, 1);
}

TEST_F(TitleSceneTest, NoBannerWithoutPictures) {
    struct Case {
        const char* what;
        bool complete;
        std::initializer_list<bool> pictures;
        int slot;
    };
    // The last case starts at slot 1 with two failed pictures, so the search for a usable one must
    // end without a result instead of circling.
    for (auto c : {Case{"not loaded yet", false, {true}, 0}, Case{"an empty list", true, {}, 0},
                   Case{"every picture failed", true, {false, false}, 1}}) {
        SCOPED_TRACE(c.what);
        loadAdverts(c.pictures);
        // Set after loadAdverts, which itself marks the loading as complete.
        Global::G_ADMOB_GET_COMP = c.complete;
        Global::G_ADMOB_NUNMBER = c.slot;
        std::size_t handlers = rt->frameHandlerCount();
        auto title = addTitle();
        toRest(*title);
        EXPECT_FALSE(title->getChildByName("admob_btn"));
        EXPECT_EQ(rt->frameHandlerCount(), handlers);
        stage().removeChild(*title);
    }
}

TEST_F(TitleSceneTest, SetUpAfterLoadingShowsTheBannerOnTheStandingTitle) {
    auto title = addTitle();
    toRest(*title);
    EXPECT_FALSE(title->getChildByName("admob_btn"));
    loadAdverts({true, true, true});
    Global::G_ADMOB_NUNMBER = 7;  // left over from a longer list: never indexed
    // Slot 7 lies beyond the three pictures, so the set-up must bring it back into range before it
    // reads the list.
    title->AdmobSetUpShow();
    ASSERT_TRUE(title->getChildByName("admob_btn"));
    EXPECT_EQ(Global::G_ADMOB_NUNMBER, 0);
}

TEST_F(TitleSceneTest, NewTitleResumesTheShownPictureAndTheOldOneRotatesNoMore) {
    loadAdverts({true, true, true});
    auto first = addTitle();
    toRest(*first);
    ticks(mc_title_object::ADMOB_CHANGE_FRAMES);
    ASSERT_EQ(Global::G_ADMOB_NUNMBER, 1);
    // Leaving for training: the root stops the rotation, then takes the title off.
    first->unhookAdmobeChangeEvent();
    stage().removeChild(*first);
    // Three more periods pass with no title on the stage, and a rotation still hooked would have
    // moved the slot.
    ticks(3 * mc_title_object::ADMOB_CHANGE_FRAMES);
    EXPECT_EQ(Global::G_ADMOB_NUNMBER, 1);

    auto second = addTitle();
    toRest(*second);
    EXPECT_EQ(second->child<Bitmap>("admob_btn")->bitmapData, Global::G_ADMOB_IMAGE_LOADER[1]);
    ticks(mc_title_object::ADMOB_CHANGE_FRAMES);
    EXPECT_EQ(Global::G_ADMOB_NUNMBER, 2);
    // The first title is still held here, so its banner can be read: it keeps the picture it had
    // when it was unhooked.
    EXPECT_EQ(first->child<Bitmap>("admob_btn")->bitmapData, Global::G_ADMOB_IMAGE_LOADER[1]);
}

TEST_F(TitleSceneTest, BannerTapOpensTheLinkOfThePictureOnShow) {
    auto opener = std::make_shared<RecordingUrlOpener>();
    services::install(opener);
    loadAdverts({true, true, true, true});
    // Replaces the links loadAdverts made up. Slot 1 gets a link that is neither http nor https
    // and must not be opened.
    Global::G_ADMOB_IMAGE_URL = {"https://ads.example/a", "spvrim://open", "http://ads.example/c",
                                 "https://ads.example/d"};
    auto title = addTitle();
    toRest(*title);
    std::vector<std::string> expected;
    // One tap for each slot in turn: 0, 1, 2, then 0 again, because the fourth picture is never
    // shown. A null entry means that the tap adds nothing to the opener's growing list.
    for (const char* wanted : std::initializer_list<const char*>{"https://ads.example/a", nullptr, "http://ads.example/c", "https://ads.example/a"}) {
        tap(*title, "admob_btn");
        if (wanted) expected.push_back(wanted);
        EXPECT_EQ(opener->opened(), expected) << "slot " << Global::G_ADMOB_NUNMBER;
        ticks(mc_title_object::ADMOB_CHANGE_FRAMES);
    }
    // A link list shorter than the pictures opens nothing.
    Global::G_ADMOB_IMAGE_URL.resize(1);
    // Four periods from slot 0 over three pictures end on slot 1, which the shortened link list no
    // longer covers.
    ASSERT_EQ(Global::G_ADMOB_NUNMBER, 1);
    tap(*title, "admob_btn");
    EXPECT_EQ(opener->opened(), expected);
}

}  // namespace
}  // namespace tesk::testing
