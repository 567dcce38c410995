#pragma once
// The training scene: one combo-chance game played alone, again and again. It loads the combo
// tables, fits its plates to the screen, winds the hero up, shows the game's title cut-in and
// starts the chosen game with a score of 0; a finished game sends it back to "start" for the next
// round, until the player leaves through the pause menu.
#include <memory>

#include "platform/Scope.h"
#include "shell/title/SceneBase.h"

namespace tesk {

class ComboBase;
class OtherParamBynary;

class mc_treaning_object : public SceneBase {
public:
    static constexpr const char* START = "start";
    static constexpr const char* CUTIN = "cutin";
    static constexpr const char* MAIN = "main";
    static constexpr const char* REMOVE = "remove";
    static constexpr double PlateHeight = 76;
    // Below this screen height the loading frames use the short-screen places.
    static constexpr double ShortScreen = 854;

    // The scale and the two HUD bands on a screen of rx x ry pixels.
    struct Fit {
        double ratio, height, base, top;
    };
    static Fit fitFor(double rx, double ry, bool iphone5);

    mc_treaning_object();
    ~mc_treaning_object() override;

    std::unique_ptr<OtherParamBynary> bynary4;
    std::shared_ptr<MovieClip> ComboCutin;
    std::shared_ptr<ComboBase> rengteki, iai, shingan;

private:
    void hookRoot();
    void placeLoadingPlates();
    void frameLoad();
    void loadCheck();
    void frameStart();
    void heroCheck();
    void frameCutin();
    void cutinRemoved();
    void frameMain();
    void insertAboveHero(const std::shared_ptr<DisplayObject>& node);

    std::shared_ptr<MovieClip> tesk_, menu_, score_, upBg_, bottom_, stageBg_;
    std::shared_ptr<DisplayObject> blackAlpha_;
    Fit fit_{1, 960, 884, 0};
    bool hooked_ = false;
    Callback loadCheck_, heroCheck_;
    Listener cutinRemoved_;
};

}  // namespace tesk
