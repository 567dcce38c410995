/*
 * Carries a combo game from joining its host to leaving it. takeHost comes first, because the
 * layout, the score display and the shake read the host and hero it stores. closeCommon settles
 * the score and builds a hidden banner, which waitDon reveals once the don clip has played out.
 * Leaving, through leaveHost or the Removed event, ends in onRemoved. Callbacks capture a raw this
 * and are registered through scope_, so clearing scope_ is what silences them.
 */
#include "combo/ComboBase.h"

#include <cmath>

#include "combo/mc_combo_bonus.h"
#include "core/Global.h"
#include "core/events/PauseEvents.h"
#include "core/tables/UiParam.h"
#include "core/trophy/TrophyParam.h"
#include "platform/Runtime.h"
#include "shell/RootScene.h"
#include "shell/title/DigitDisplay.h"

namespace tesk {

ComboBase::ComboBase(const std::string& definition, int score, std::string kindName)
    : MovieClip(definition), m_iScore(score), kindName_(std::move(kindName)) {
    // Later code tests each of these for null before using it.
    navi_ = childClip("navi");
    nokori_ = childClip("nokori");
    timeOne_ = childClip("time_one");
    timeTen_ = childClip("time_ten");
    count_ = childClip("count");
    zan_ = childClip("zan");
}

ComboBase::~ComboBase() {
    // Callbacks are cut here, before the members they use are destroyed. released() is not run
    // from the destructor, only from onRemoved.
    scope_.clear();
    controller.Remove();
}

bool ComboBase::training() { return Global::G_MODE_STATE == Global::G_TREANING_MODE; }

int ComboBase::BandBonus(int kills, const Bands& bands, const BandBonuses& bonuses, bool lastInclusive) {
    for (int b = 0; b < 4; ++b)
        if (bands[b].lowest <= kills && kills <= bands[b].highest) return bonuses[b];
    // The last band's highest is not read, so it has no upper limit. If it starts at 50 and no
    // earlier band holds 50, then 50 kills earn bonuses[4] only with lastInclusive, while 51 earn
    // it either way.
    bool last = lastInclusive ? kills >= bands[4].lowest : kills > bands[4].lowest;
    return last ? bonuses[4] : 0;
}

void ComboBase::takeHost(std::function<void()> onBackTitle) {
    auto* holder = parent();
    // Without a parent nothing is registered and host_ stays empty, so the game must be added to
    // its host before this runs.
    if (!holder) return;
    // host_ is weak, so the game does not keep its own parent alive.
    host_ = std::static_pointer_cast<Container>(holder->self());
    hero_ = holder->child<MovieClip>("tesk");
    blackAlpha_ = holder->getChildByName("black_alpha");
    trainingScore_ = training() ? holder->child<Container>("score") : nullptr;
    controller.AddEventListener();
    scope_.listen(*this, events::Removed, [this](Event&) { onRemoved(); });
    if (training() && onBackTitle)
        if (RootScene* root = RootScene::of(*this))
            scope_.listen(*root, PauseEvents::BACK_TITLE, [act = std::move(onBackTitle)](Event&) { act(); });
    if (Runtime::exists()) Runtime::current().traceEvent("combo_start", kindName_);
}

void ComboBase::layoutCommon() {
    // Without a hero clip the counter is placed as if one stood at (320, 600), which puts count_
    // at (170, 330) and zan_ at (390, 385).
    double heroX = hero_ ? hero_->x : 320, heroY = hero_ ? hero_->y : 600;
    if (navi_) {
        navi_->x = 50;
        navi_->y = UiParam::UI_TOP_BASE_Y + 89;
    }
    double naviY = navi_ ? navi_->y : UiParam::UI_TOP_BASE_Y + 89;
    if (nokori_) {
        nokori_->x = 640.0 / 2 + 640.0 / 4;
        nokori_->y = naviY + 110;
    }
    clock_.layout(timeOne_, timeTen_, 480, naviY + 110 - 30);
    if (count_) {
        count_->x = heroX - 150;
        count_->y = heroY - 270;
        count_->visible = false;
        if (auto ten = count_->child<MovieClip>("ten")) ten->visible = false;
    }
    if (zan_) {
        zan_->x = heroX + 70;
        zan_->y = (count_ ? count_->y : heroY - 270) + 55;
        zan_->visible = false;
    }
}

void ComboBase::popKillDigits() {
    if (!count_) return;
    auto pop = [](const std::shared_ptr<MovieClip>& digit, int d) {
        // Each digit owns four frames, and this picks the first of them. For 37 kills the ones
        // digit plays from frame 29 and the tens digit from frame 13; the clip stops itself on
        // frames 32 and 16.
        if (digit) digit->gotoAndPlay((d + 1) * 4 - 3);
    };
    pop(count_->child<MovieClip>("one"), m_iKillCount % 10);
    pop(count_->child<MovieClip>("ten"), m_iKillCount / 10 % 10);
}

void ComboBase::ZanUpdate() {
    if (count_ && m_iKillCount >= 10)
        if (auto ten = count_->child<MovieClip>("ten")) ten->visible = true;
    popKillDigits();
}

void ComboBase::drawTrainingScore(int value) {
    if (trainingScore_) ScorePaddedSet(*trainingScore_, value);
}

void ComboBase::closeCommon(int bonus) {
    // The bonus goes in before m_iScore is published below, so the host sees the full total.
    m_iScore += bonus;
    if (bonus > 0) {
        bonus_ = std::make_shared<mc_combo_bonus>(bonus, kindName_);
        bonus_->x = BonusX;
        bonus_->y = BonusY - (Global::G_IOS_PUB_FLAG ? BonusIosRise : 0);
        bonus_->visible = false;
        bonus_->stop();
        addChild(bonus_);
    }
    TrophyParam::FuncComboBorderGain(Global::COMBO_NUM, m_iKillCount);
    Global::G_NOW_SOCRE = m_iScore;
    for (DisplayObject* node : {static_cast<DisplayObject*>(navi_.get()), static_cast<DisplayObject*>(nokori_.get()),
                                 static_cast<DisplayObject*>(timeOne_.get()), static_cast<DisplayObject*>(timeTen_.get()),
                                 blackAlpha_.get()})
        if (node) node->visible = false;
}

void ComboBase::waitDon(std::shared_ptr<MovieClip> don, std::function<void()> then) {
    don_ = std::move(don);
    if (auto* holder = host()) {
        // Inserting at the hero's own index pushes the hero up by one, which leaves the clip just
        // below. With no hero it goes on top.
        int heroIndex = hero_ ? holder->getChildIndex(*hero_) : -1;
        holder->addChildAt(don_, heroIndex < 0 ? holder->numChildren() : std::size_t(heroIndex));
    }
    don_->x = DonX;
    don_->y = DonY;
    donWatch_ = Callback([this, then = std::move(then)] {
        if (!don_ || don_->currentFrame() != don_->totalFrames()) return;
        // The watch ends before anything is revealed, so the reveal happens once although the clip
        // may stay on its last frame.
        scope_.offFrame(donWatch_);
        for (auto* clip : {zan_.get(), count_.get()})
            if (clip) {
                clip->visible = true;
                clip->gotoAndPlay("end");
            }
        if (bonus_) {
            bonus_->visible = true;
            bonus_->play();
        }
        // This runs last because it may take the game off its host, and nothing after it touches a
        // member.
        if (then) then();
    });
    scope_.onFrame(donWatch_);
}

void ComboBase::leaveHost(const char* trainingLabel) {
    // The host may drop its last hold on the game as it leaves; the clean-up below still needs it.
    auto keep = weak_from_this().lock();
    auto holder = host_.lock();
    // The label is sent while the host is still known, since onRemoved forgets it.
    if (training() && trainingLabel)
        if (auto scene = std::dynamic_pointer_cast<MovieClip>(holder)) scene->gotoAndPlay(trainingLabel);
    if (holder) holder->removeChild(*this);
    // Covers the case where the host is already gone. If the removal event has run the clean-up,
    // released_ turns this call into a no-op.
    onRemoved();
}

void ComboBase::saveHostPosition() {
    if (auto* holder = host()) {
        hostX_ = holder->x;
        hostY_ = holder->y;
    }
}

// saveHostPosition must have run first, or the host would shake around (0, 0) and be left there. A
// call during a shake starts the count again at 10.
void ComboBase::BackShake() {
    shake_ = MAX_SHAKE;
    if (!shakeFrame_)
        shakeFrame_ = Callback([this] {
            auto* holder = host();
            if (!holder) return;
            if (shake_ <= 0) {
                restoreHostPosition();
                scope_.offFrame(shakeFrame_);
                return;
            }
            Random& random = Runtime::current().random();
            double a = shake_;
            // Offsets start from the saved place, not the current one, so they do not add up. With
            // an amplitude of 10, a draw of 0.9 gives 9 - 5 = 4 pixels.
            double dx = std::round(random.next() * a - a / 2);
            double dy = std::round(random.next() * a - a / 2);
            holder->x = hostX_ + dx;
            holder->y = hostY_ + dy;
            --shake_;
        });
    scope_.onFrame(shakeFrame_);
}

void ComboBase::restoreHostPosition() {
    if (auto* holder = host()) {
        holder->x = hostX_;
        holder->y = hostY_;
    }
}

void ComboBase::onRemoved() {
    if (released_) return;
    released_ = true;
    scope_.clear();
    controller.Remove();
    if (don_)
        if (auto* holder = don_->parent()) holder->removeChild(*don_);
    // Runs while host_ and hero_ are still set, so a game's own teardown can reach them.
    released();
    if (Runtime::exists())
        Runtime::current().traceEvent("combo_end", kindName_ + " " + std::to_string(m_iKillCount) + " " +
                                                       std::to_string(m_iScore));
    host_.reset();
    hero_.reset();
    blackAlpha_.reset();
    trainingScore_.reset();
}

}  // namespace tesk
