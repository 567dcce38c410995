#pragma once
// The title scene: the hub between games. It opens the story, training and endless dialogs, the
// how-to viewer, the options dialog and the companion service, and shows the house-advert banner.
#include <memory>
#include <string>

#include "platform/Bitmap.h"
#include "shell/TitleScreen.h"
#include "shell/title/SceneBase.h"

namespace tesk {

class mc_title_object : public SceneBase, public TitleScreen {
public:
    static constexpr int ADMOB_CHANGE_FRAMES = 450;  // 15 s

    mc_title_object();
    // The scope is the base's: its listeners reach into this class's fields.
    ~mc_title_object() override { m_scope.clear(); }

    // Shows the banner once the advert pictures have loaded and starts its rotation; the
    // service client calls it again when they finish loading.
    void AdmobSetUpShow() override;
    // The root stops the rotation before it takes the title off, so that a removed title never
    // touches the shared advert pictures again.
    void unhookAdmobeChangeEvent() override;
    void funcBtn(Event& event) override;

    // Frames since the banner last changed.
    int iCount = 0;
    // The banner on show, named "admob_btn".
    std::shared_ptr<Bitmap> admobImage;
    // The dialog or viewer of each kind opened last.
    std::shared_ptr<MovieClip> m_mcStoryDialog, m_mcTreaningDialog, m_mcEndlessDialog, m_mcTutoreal, m_mcOption;

private:
    // Touches count only once the intro stands on its last frame.
    bool ready() const { return currentFrame() >= totalFrames(); }
    std::shared_ptr<MovieClip> openDialog(const std::string& className, double dialogY);
    void hearRemoval(const std::shared_ptr<MovieClip>& dialog);
    void removeDialog(Event& event);
    void startCompanion();

    // The banner (in its own file).
    void AdmobeChangeEvent();
    void placeBanner(int slot);
    void openBannerLink();

    Callback admobChange_;
    Listener storyRelease_, treaningRelease_, endlessRelease_, dialogRemoved_;
};

}  // namespace tesk
