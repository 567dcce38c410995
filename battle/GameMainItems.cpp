// Items: what a cut barrel or the special enemy leaves behind, flying to the hero on its own;
// taken when it reaches him, destroyed without gain when the blade cuts it.
#include "battle/GameMain.h"
#include "battle/mc_main_object.h"
#include "battle/mc_tesk_object.h"
#include "core/Global.h"
#include "core/events/GameEvents.h"
#include "core/sound/SoundControl.h"
#include "core/trophy/TrophyParam.h"
#include "enemies/EnemyBase.h"
#include "enemies/PickupItems.h"
#include "platform/Runtime.h"

namespace tesk {

namespace {
// Turns a struck object's kind into an item that moves towards m_mcTeskTar and is watched by its
// own per-frame handler. ItemCreate picks the class, LifeUpItemCreate places the item and hooks
// the handler, and LifeUpEnemyHit settles it as taken or, through ItemDefeat, as cut. Both ends go
// through unhookItem, so an item is settled once. Coin serves as class name and item name alike,
// and the name is what later tells a coin from food.
constexpr const char* Coin = "mc_coriv_object";

std::shared_ptr<EnemyBase> makeItem(const std::string& className, double x, double y) {
    if (className == "mc_nashi_object") return std::make_shared<mc_nashi_object>(x, y);
    if (className == "mc_apple_object") return std::make_shared<mc_apple_object>(x, y);
    if (className == "mc_orange_object") return std::make_shared<mc_orange_object>(x, y);
    if (className == "mc_onigiri_object") return std::make_shared<mc_onigiri_object>(x, y);
    if (className == "mc_meat_object") return std::make_shared<mc_meat_object>(x, y);
    if (className == Coin) return std::make_shared<mc_coriv_object>(x, y);
    return nullptr;
}
}  // namespace

void GameMain::ItemCreate(const std::shared_ptr<EnemyBase>& member) {
    const std::string kind = kindOf(*member);
    if (kind == "3") {
        static constexpr std::pair<const char*, const char*> fruits[] = {
            {"mc_nashi_object", "pear"}, {"mc_apple_object", "apple"}, {"mc_orange_object", "orange"}};
        // The bound must match the length of fruits, or the index could run past its end.
        auto [className, name] = fruits[Runtime::current().random().below(3)];
        LifeUpItemCreate(className, name, *member, mLifeUpMc);
    } else if (kind == "6") {
        LifeUpItemCreate("mc_onigiri_object", "onigiri", *member, mLifeUpMc);
    } else if (kind == "7") {
        LifeUpItemCreate(Coin, Coin, *member, m_mCorivItem);
    }
}

void GameMain::LifeUpItemCreate(const std::string& className, const std::string& name, const DisplayObject& from,
                                std::shared_ptr<EnemyBase>& slot, const DisplayObject* above) {
    auto item = makeItem(className, from.x, from.y);
    if (!item || !m_mcStage) return;
    item->name = name;
    if (!above) above = tesk_.get();
    int at = above ? scene().getChildIndex(*above) : -1;
    scene().addChildAt(item, static_cast<std::size_t>(at + 1));
    item->funcEnemyMove(*m_mcTeskTar);
    // The handler refers to itself and to the item only weakly, since a strong hold on itself
    // would be a cycle that is never freed. itemHandlers_ is what keeps the handler alive.
    auto handler = std::make_shared<Callback>();
    *handler = Callback([this, weak = std::weak_ptr<EnemyBase>(item), handler = std::weak_ptr<Callback>(handler)] {
        if (auto it = weak.lock())
            if (auto h = handler.lock()) LifeUpEnemyHit(it, h);
    });
    itemHandlers_.push_back({item, handler});
    scope_.onFrame(*handler);
    // A later item given the same slot replaces this one there, while the earlier item keeps its
    // own handler.
    slot = item;
}

void GameMain::unhookItem(const std::shared_ptr<Callback>& handler) {
    scope_.offFrame(*handler);
    // Entries whose item no longer exists are swept out in the same pass.
    std::erase_if(itemHandlers_, [&](const auto& entry) { return entry.second == handler || entry.first.expired(); });
}

void GameMain::LifeUpEnemyHit(const std::shared_ptr<EnemyBase>& item, const std::shared_ptr<Callback>& handler) {
    if (Global::G_PAUSE_FLAG) {
        if (Global::G_MAIN_STATE == Global::G_COMBO_MODE) item->visible = false;
        item->StopMotion();
        return;
    }
    // Runs on every unpaused frame, so an item stopped by a pause needs no separate resume call.
    item->ResumeMotion();
    if (item->hitTestObject(*m_mcTeskTar)) {
        // Unhooking first means the gain is counted once, even though the item is only hidden
        // below and not taken off the scene here. The pointer locked by the calling lambda keeps
        // the handler alive after its entry is erased.
        unhookItem(handler);
        bool coin = item->name == Coin;
        if (!coin) {
            TrophyParam::FuncGetLifeItemChk(item->name);
            LifeUpEffect();
            if (rules_.funcLifeSum(item->GetLifeSum())) rules_.funcScoreSum(item->GetLifeMaxScore());
        } else {
            CorivGetEffect();
            rules_.funcScoreSum(Global::G_CORIV_NUM);
        }
        item->TweenStop();
        defeatMc.reset();
        item->visible = false;
        if (m_mSound) {
            if (coin) m_mSound->Coriv_Get_Se_Play();
            else m_mSound->LifeUp_Get_Se_Play();
        }
        Runtime::current().traceEvent("item", item->className());
        GameEvents taken(GameEvents::LIFE_UP);
        if (m_mcStage) m_mcStage->dispatchEvent(taken);
        return;
    }
    // Tested after the hero, so an item that meets both him and the blade in one frame counts as
    // taken.
    if (m_bNowTouch && item->m_bHitFlag && !m_bBarrelFrag && item->hitTestObject(*mcHitArea)) {
        // The flag and defeatMc are set just for the length of ItemDefeat, which clears both at
        // its end.
        m_bDefeatFlag = true;
        defeatMc = item;
        ItemDefeat(item, handler);
    }
}

void GameMain::ItemDefeat(const std::shared_ptr<EnemyBase>& item, const std::shared_ptr<Callback>& handler) {
    TeskPosAction(*item);
    if (m_mSound) m_mSound->EnemyObjectJudge("1");
    unhookItem(handler);
    item->TweenRemove();
    defeatMc.reset();
    m_bDefeatFlag = false;
}

}  // namespace tesk
