// The title's house-advert banner: set-up, rotation and its link.
#include "core/Global.h"
#include "shell/title/AdmobSlots.h"
#include "shell/title/BannerLink.h"
#include "shell/title/mc_title_object.h"

namespace tesk {

namespace {
constexpr double BannerX = 0, BannerY = 800, BannerW = 640, BannerH = 113;
}

// Until G_ADMOB_GET_COMP is set, or when no slot holds a picture, this shows nothing and leaves
// the rotation unhooked.
void mc_title_object::AdmobSetUpShow() {
    if (!Global::G_ADMOB_GET_COMP) return;
    auto slot = AdmobShownSlot(Global::G_ADMOB_IMAGE_LOADER, Global::G_ADMOB_NUNMBER);
    if (!slot) return;
    placeBanner(*slot);
    m_scope.onFrame(admobChange_);
}

// Counts frames and acts when iCount reaches ADMOB_CHANGE_FRAMES. A lone picture yields its own
// slot again, and the banner is then left in place.
void mc_title_object::AdmobeChangeEvent() {
    if (++iCount < ADMOB_CHANGE_FRAMES) return;
    iCount = 0;
    auto next = AdmobNextSlot(Global::G_ADMOB_IMAGE_LOADER, Global::G_ADMOB_NUNMBER);
    if (next && *next != Global::G_ADMOB_NUNMBER) placeBanner(*next);
}

void mc_title_object::unhookAdmobeChangeEvent() { m_scope.offFrame(admobChange_); }

// The slot must be a valid index holding a picture. The old banner goes first, so the button's
// index is read from the list as it will be at insertion.
void mc_title_object::placeBanner(int slot) {
    if (admobImage && admobImage->parent() == this) removeChild(*admobImage);
    admobImage = std::make_shared<Bitmap>(Global::G_ADMOB_IMAGE_LOADER[slot]);
    admobImage->x = BannerX;
    admobImage->y = BannerY;
    admobImage->setWidth(BannerW);
    admobImage->setHeight(BannerH);
    admobImage->name = "admob_btn";
    // Just below the options button, so that the dimmer above both covers it.
    auto option = getChildByName("option_btn");
    int at = option ? getChildIndex(*option) : -1;
    // Taking the button's index pushes the button up: from 5 to 6, with the banner at 5. Without
    // the button, the banner goes on top.
    addChildAt(admobImage, at >= 0 ? static_cast<std::size_t>(at) : numChildren());
    Global::G_ADMOB_NUNMBER = slot;
}

// The link shares its picture's slot number, but the lists may differ in length, so a slot without
// a link opens nothing.
void mc_title_object::openBannerLink() {
    int shown = Global::G_ADMOB_NUNMBER;
    if (shown < 0 || shown >= static_cast<int>(Global::G_ADMOB_IMAGE_URL.size())) return;
    OpenBannerLink(Global::G_ADMOB_IMAGE_URL[shown]);
}

}  // namespace tesk
