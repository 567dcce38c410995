/*
 * The scene is a chain of stopped frames, each left through a callback. Frame 1 computes the fit
 * and waits for the tables, loadCheck leads to frame 2, heroCheck to the cut-in, and the cut-in's
 * removal to the game. COMBO_NUM must name the game before the cut-in frame is reached. Frame 1
 * must also come first because frame 2 places the plates from fit_.
 */
#include "shell/mc_treaning_object.h"

#include <cmath>

#include "battle/mc_tesk_object.h"
#include "combo/ComboBase.h"
#include "combo/ComboGames.h"
#include "combo/mc_combo_cutin.h"
#include "core/Global.h"
#include "core/data/OtherParamBynary.h"
#include "core/events/PauseEvents.h"
#include "core/tables/UiParam.h"
#include "platform/ClipRegistry.h"
#include "platform/services/AlertDialog.h"
#include "shell/RootScene.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_treaning_object, .minFrames = 5,
                   .labels = {{"start", 2, 2}, {"cutin", 3, 3}, {"main", 4, 4}, {"remove", 5, 5}},
                   .children = {{"tesk", 1}, {"black_alpha", 1}, {"score", 1}, {"menu", 1}, {"up_bg", 1},
                                {"bottom", 1}, {"stage_bg", 1}});

// Both sizes must be non-zero, since height is a divisor. On 640 x 1136 with iphone5 set, ratio is
// 1, height 960 and band 88, so the last branch gives top -88 and base 1048 - 76 * 960 / 1048,
// about 978.4.
mc_treaning_object::Fit mc_treaning_object::fitFor(double rx, double ry, bool iphone5) {
    // The smaller scale wins, so the whole 640 x 960 layout fits on the screen.
    double ratio = std::abs(rx / 640) < std::abs(ry / 960) ? rx / 640 : ry / 960;
    double height = ratio * 960;
    double d = std::abs(960 - height);
    // Half the screen height left over by the layout, turned from pixels into layout units.
    double band = std::abs((height - ry) / 2 * 960 / height);
    Fit fit{ratio, height, 0, 0};
    if ((PlateHeight - UiParam::UI_BASE_Y_PLUS) * ratio > d && !iphone5) {
        fit.base = 884 - d / 2;
        fit.top = -d / 2;
    } else if ((PlateHeight - UiParam::UI_BASE_Y_PLUS) * ratio <= d && ratio < 1) {
        fit.base = 960 + band - (PlateHeight + UiParam::UI_BASE_Y_PLUS) * ratio;
        fit.top = -band;
    } else {
        fit.base = 960 + band - PlateHeight * 960 / (960 + band);
        fit.top = -band;
    }
    return fit;
}

mc_treaning_object::mc_treaning_object() : SceneBase("mc_treaning_object") {
    tesk_ = child<MovieClip>("tesk");
    blackAlpha_ = getChildByName("black_alpha");
    score_ = child<MovieClip>("score");
    menu_ = child<MovieClip>("menu");
    upBg_ = child<MovieClip>("up_bg");
    bottom_ = child<MovieClip>("bottom");
    stageBg_ = child<MovieClip>("stage_bg");
    // The plate's wave caption has no wave to name here.
    if (upBg_)
        if (auto caption = upBg_->getChildByName("bgname")) caption->visible = false;
    // Kept as members because offFrame and unlisten must be given the same object that was
    // registered.
    loadCheck_ = Callback([this] { loadCheck(); });
    heroCheck_ = Callback([this] { heroCheck(); });
    cutinRemoved_ = Listener([this](Event&) { cutinRemoved(); });
    placeLoadingPlates();
    addFrameScript(1, [this] { frameLoad(); });
    addFrameScript(2, [this] { frameStart(); });
    addFrameScript(3, [this] { frameCutin(); });
    addFrameScript(4, [this] { frameMain(); });
    addFrameScript(5, [this] { stop(); });
}

mc_treaning_object::~mc_treaning_object() = default;

// Pause and resume are heard on the root for as long as the scene is on it.
void mc_treaning_object::hookRoot() {
    // Frame 1 can run again, and a second set of listeners would be added without this guard. When
    // there is no root the flag stays false, so a later visit tries again.
    if (hooked_) return;
    RootScene* root = RootScene::of(*this);
    if (!root) return;
    hooked_ = true;
    m_scope.listen(*root, PauseEvents::PAUSE, [](Event&) { Global::G_PAUSE_FLAG = true; });
    m_scope.listen(*root, PauseEvents::RESUME, [](Event&) { Global::G_PAUSE_FLAG = false; });
    m_scope.listen(*this, events::Removed, [this](Event&) { m_scope.clear(); });
}

// These places last only while the tables load: frameStart sets y again on all four plates. The
// 35-unit shifts do not add up, as this runs once, from the constructor.
void mc_treaning_object::placeLoadingPlates() {
    if (Global::G_IOS_PUB_FLAG) {
        if (menu_) menu_->y = 2.4;
        if (score_) score_->y = 18;
        if (upBg_) upBg_->y = -11;
        if (bottom_) bottom_->y = 960 - bottom_->height();
    } else if (Global::G_MIN_STAGE_HEIGHT < ShortScreen) {
        for (auto* node : {menu_.get(), score_.get(), upBg_.get()})
            if (node) node->y += 35;
        if (bottom_) bottom_->y -= 35;
    }
}

void mc_treaning_object::frameLoad() {
    stop();
    hookRoot();
    bynary4 = std::make_unique<OtherParamBynary>();
    fit_ = fitFor(Global::G_RESOLUTION_X, Global::G_RESOLUTION_Y, Global::G_IPHONE5_FLAG);
    UiParam::UI_GLOBAL_HEIGHT_RAITO = fit_.ratio;
    UiParam::UI_GLOBAL_HEIGHT = fit_.height;
    UiParam::UI_BASE_Y = fit_.base;
    UiParam::UI_TOP_BASE_Y = fit_.top;
    // loadCheck now runs on each frame until the tables are complete or have failed.
    m_scope.onFrame(loadCheck_);
}

// A table that cannot be read is named, and training ends where it would on the way out.
void mc_treaning_object::loadCheck() {
    if (!bynary4) return;
    if (const std::string& why = bynary4->GetFailure(); !why.empty()) {
        // Polling ends first; otherwise the next frame would find the same failure and open
        // another dialog.
        m_scope.offFrame(loadCheck_);
        std::make_shared<AlertDialog>("データを読めません", why, "OK")->show();
        if (RootScene* root = RootScene::of(*this)) root->gotoAndPlay(RootScene::INIT);
        return;
    }
    if (!bynary4->GetComp()) return;
    m_scope.offFrame(loadCheck_);
    gotoAndStop(2);
}

void mc_treaning_object::frameStart() {
    stop();
    if (upBg_) upBg_->y = fit_.top - 10.5;
    if (bottom_) bottom_->y = fit_.base;
    // The iOS places override the fitted ones, so this block has to follow them.
    if (Global::G_IOS_PUB_FLAG) {
        if (stageBg_) stageBg_->y = -140;
        if (tesk_) tesk_->y = 634;
        if (upBg_) upBg_->y = -11;
        if (bottom_) bottom_->y = 960 - bottom_->height();
    }
    // Read after both placements so that score and menu follow the plate's final position: with
    // the plate at -10.5 they land at 20.5 and -1.5.
    double plateY = upBg_ ? upBg_->y : fit_.top - 10.5;
    if (score_) score_->y = plateY + 31;
    if (menu_) menu_->y = plateY + 9;
    if (tesk_) tesk_->gotoAndPlay("skill");
    Global::G_MENU_PUSH_FLAG = true;
    if (blackAlpha_) blackAlpha_->visible = false;
    m_scope.onFrame(heroCheck_);
}

void mc_treaning_object::heroCheck() {
    auto* hero = dynamic_cast<mc_tesk_object*>(tesk_.get());
    // Waits for the hero's flag. A hero of another type, or none, has no flag to wait for, and the
    // scene moves on at once.
    if (hero && !hero->flag) return;
    m_scope.offFrame(heroCheck_);
    if (blackAlpha_) blackAlpha_->visible = true;
    gotoAndStop(CUTIN);
    if (tesk_) tesk_->gotoAndPlay("stand");
}

void mc_treaning_object::frameCutin() {
    stop();
    int kind = Global::COMBO_NUM;
    // The range test needs G_RENGEKI_MODE to be the lowest of the three game modes and
    // G_SHINGAN_MODE the highest.
    if (kind < Global::G_RENGEKI_MODE || kind > Global::G_SHINGAN_MODE) return;
    ComboCutin = std::make_shared<mc_combo_cutin>();
    insertAboveHero(ComboCutin);
    m_scope.listen(*ComboCutin, events::Removed, cutinRemoved_);
}

void mc_treaning_object::cutinRemoved() {
    // Unhooked before the reset, while the pointer still reaches the cut-in.
    if (ComboCutin) m_scope.unlisten(*ComboCutin, events::Removed, cutinRemoved_);
    ComboCutin.reset();
    gotoAndPlay(MAIN);
}

void mc_treaning_object::frameMain() {
    stop();
    // makeComboGame can return null, and then nothing is stored or started.
    auto game = makeComboGame(Global::COMBO_NUM, 0);
    if (!game) return;
    if (Global::COMBO_NUM == Global::G_RENGEKI_MODE) rengteki = game;
    else if (Global::COMBO_NUM == Global::G_IAI_MODE) iai = game;
    else shingan = game;
    // The game joins the display list before init, so it already has a parent when it starts.
    insertAboveHero(game);
    game->init();
}

void mc_treaning_object::insertAboveHero(const std::shared_ptr<DisplayObject>& node) {
    int hero = tesk_ ? getChildIndex(*tesk_) : -1;
    // A higher index draws on top: with the hero at index 2 the node goes in at 3, just above it.
    // Without a hero it goes above everything.
    addChildAt(node, hero < 0 ? numChildren() : static_cast<std::size_t>(hero) + 1);
}

}  // namespace tesk
