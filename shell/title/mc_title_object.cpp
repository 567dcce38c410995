/*
 * Runs the title once its intro has played and opens a dialog for the touched button. Story,
 * training and endless have Release listeners of their own, made by one factory in the
 * constructor, while funcBtn sorts the remaining touches by name. Both ways wait for ready() and
 * open through openDialog, which places the dialog and shows the dimmer. The viewer and the
 * options are also followed until they are removed, when removeDialog hides the dimmer and, for
 * the options, saves.
 */
#include "shell/title/mc_title_object.h"

#include "core/Global.h"
#include "core/save/SaveDataBynary.h"
#include "core/sound/SoundControl.h"
#include "platform/ClipRegistry.h"
#include "shell/RootScene.h"
#include "shell/menu/RootSound.h"
#include "shell/title/NetRequest.h"
#include "shell/title/TouchedName.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_title_object, .minFrames = 32, .labels = {},
                   .children = {{"story_btn", 1}, {"treaning_btn", 1}, {"endless_btn", 1}, {"tuto_btn", 1},
                                {"option_btn", 1}, {"menu_btn", 1}, {"alpha_out", 1}},
                   .minWidth = 640, .minHeight = 960);

namespace {
// 320 and 480 are the middle of the 640 by 960 in the contract; the dialogs opened at DialogY
// stand 10 px lower than the viewer.
constexpr double DialogX = 320, DialogY = 490, ViewerY = 480;
constexpr int LinkCheckMode = 0;
}  // namespace

mc_title_object::mc_title_object() : SceneBase("mc_title_object") {
    addFrameScript(1, [this] {
        if (auto dimmer = getChildByName("alpha_out")) dimmer->visible = false;
    });
    // The stop holds the title on its last frame, the one from which ready() lets touches through.
    addFrameScript(totalFrames(), [this] {
        stop();
        iCount = 0;
        AdmobSetUpShow();
    });

    auto modeButton = [this](const char* dialogClass, std::shared_ptr<MovieClip>& field) {
        // field refers to a member, not to a local of modeButton, so the capture holds after the
        // factory returns and as long as the title lives.
        return Listener([this, dialogClass, &field](Event&) {
            if (!ready()) return;
            if (auto* sound = soundOf(*this)) sound->Judge_1_Se_Play();
            field = openDialog(dialogClass, DialogY);
        });
    };
    storyRelease_ = modeButton("mc_story_dialog", m_mcStoryDialog);
    treaningRelease_ = modeButton("mc_treaning_dialog", m_mcTreaningDialog);
    endlessRelease_ = modeButton("mc_endless_dialog", m_mcEndlessDialog);
    const std::pair<const char*, Listener*> modeButtons[] = {
        {"story_btn", &storyRelease_}, {"treaning_btn", &treaningRelease_}, {"endless_btn", &endlessRelease_}};
    for (auto& [buttonName, listener] : modeButtons)
        if (auto button = getChildByName(buttonName)) m_scope.listen(*button, events::Release, *listener);

    dialogRemoved_ = Listener([this](Event& e) { removeDialog(e); });
    admobChange_ = Callback([this] { AdmobeChangeEvent(); });
}

void mc_title_object::funcBtn(Event& event) {
    if (!ready()) return;
    const std::string touchedName = TouchedName(event);
    if (touchedName == "tuto_btn") {
        if (auto* sound = soundOf(*this)) sound->Judge_1_Se_Play();
        m_mcTutoreal = openDialog("mc_tutoreal_object", ViewerY);
        hearRemoval(m_mcTutoreal);
    } else if (touchedName == "option_btn") {
        if (auto* sound = soundOf(*this)) sound->Judge_1_Se_Play();
        m_mcOption = openDialog("mc_option_object", DialogY);
        // removeDialog knows the options by this name, so without it the settings would not be
        // saved there.
        m_mcOption->name = "option";
        hearRemoval(m_mcOption);
    } else if (touchedName == "menu_btn") {
        startCompanion();
    } else if (touchedName == "admob_btn") {
        openBannerLink();
    }
}

std::shared_ptr<MovieClip> mc_title_object::openDialog(const std::string& className, double dialogY) {
    auto dialog = ClipRegistry::create(className);
    dialog->x = DialogX;
    dialog->y = dialogY;
    addChild(dialog);
    // Shown before "open", so that a dialog that closes at once leaves it hidden.
    if (auto dimmer = getChildByName("alpha_out")) dimmer->visible = true;
    dialog->gotoAndPlay("open");
    return dialog;
}

void mc_title_object::hearRemoval(const std::shared_ptr<MovieClip>& dialog) {
    m_scope.listen(*dialog, events::Removed, dialogRemoved_);
}

void mc_title_object::removeDialog(Event& event) {
    auto* dialog = dynamic_cast<DisplayObject*>(event.target());
    if (!dialog) return;
    if (auto dimmer = getChildByName("alpha_out")) dimmer->visible = false;
    // The viewer and the options share this listener, so it is taken off just the one that was
    // removed.
    m_scope.unlisten(*dialog, events::Removed, dialogRemoved_);
    // The volume and mute set in the options survive a restart.
    if (dialog->name == "option")
        if (auto* root = RootScene::of(*this); root && root->m_mScoreSave) root->m_mScoreSave->ScoreSave();
}

void mc_title_object::startCompanion() {
    StartNetRequest(*this, LinkCheckMode, &Global::G_VRIM_BUTTON_TOUCH);
}

}  // namespace tesk
