#pragma once
// The stage bootstrap: reads the stage's four kinds of data file and, once all are in, builds the
// battle controller. A file that cannot be read ends the attempt: an alert names it and the host
// goes back to the title.
#include <memory>
#include <string>
#include <vector>

#include "battle/EnemyPattern.h"
#include "platform/Scope.h"

namespace tesk {

class BossDataBynary;
class DisplayObject;
class GameMain;
class LoadBynary;
class OtherParamBynary;
class ParamaterBynary;
class SoundControl;
class mc_main_object;

class StoryMain {
public:
    StoryMain(int storyNum, mc_main_object& scene, std::vector<std::shared_ptr<DisplayObject>>& uiArray,
              std::shared_ptr<SoundControl> sound);
    ~StoryMain();
    StoryMain(const StoryMain&) = delete;
    StoryMain& operator=(const StoryMain&) = delete;

    // Lets go of the loaders and of the controller (which is destroyed on the next tick, since
    // the battle ends from inside its own handlers).
    void ObjDelete();

    const std::shared_ptr<GameMain>& controller() const { return m_GameMain; }

private:
    void funcChk();
    // The first loader failure, or empty.
    std::string failure() const;

    std::unique_ptr<LoadBynary> bynary;
    std::unique_ptr<BossDataBynary> bynary2;
    std::unique_ptr<ParamaterBynary> bynary3;
    std::unique_ptr<OtherParamBynary> bynary4;
    mc_main_object* m_mParent;
    std::vector<std::shared_ptr<DisplayObject>> m_aUI;
    std::shared_ptr<SoundControl> m_mSound;
    EnemyData m_aEnemyData;
    std::shared_ptr<GameMain> m_GameMain;
    Scope scope_;
    Callback check_;
};

}  // namespace tesk
