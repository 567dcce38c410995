#pragma once
// What the three combo-chance games share: the touch latch, the host contract, the common pieces
// on screen (caption plate, clock, kill counter), the kill-band bonus and the end sequence.
//
// A host (the battle or the training scene) makes a game with its starting score, adds it just
// above its hero clip and calls init(). The game plays by itself, publishes its running score in
// `Global.G_NOW_SOCRE` and ends by taking itself off the host; the host then reads ScoreGetter().
// A host may also take the game off itself: from then on nothing of the game runs.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "combo/ComboClock.h"
#include "combo/Controller.h"
#include "platform/MovieClip.h"
#include "platform/Scope.h"

namespace tesk {

class mc_combo_bonus;

class ComboBase : public MovieClip {
public:
    struct Band {
        int lowest = 0, highest = 0;
    };
    using Bands = std::array<Band, 5>;
    using BandBonuses = std::array<int, 5>;

    // Where the don clip stands on the host, and the bonus banner on the game.
    static constexpr double DonX = 320, DonY = 320;
    static constexpr double BonusX = 320, BonusY = 470, BonusIosRise = 100;

    Controller controller;

    ~ComboBase() override;

    virtual void init() = 0;
    // The starting score plus everything the game added, with no cap.
    int ScoreGetter() const { return m_iScore; }
    int KillGetter() const { return m_iKillCount; }
    // "rengeki", "iai" or "shingan": the banner's caption and the trace's name of the game.
    const std::string& kindName() const { return kindName_; }

    // The first band that holds the kill count: bands 1 to 4 by lowest <= kills <= highest, band 5
    // by kills > lowest (or >= lowest when `lastInclusive`); 0 when none does.
    static int BandBonus(int kills, const Bands& bands, const BandBonuses& bonuses, bool lastInclusive);
    // The limits, or the bonuses (third column), of the five band rows from `firstRow` on.
    template <class Table>
    static Bands bandLimits(const Table& table, int firstRow) {
        Bands out;
        for (int b = 0; b < 5; ++b) out[b] = {table.at(firstRow + b, 0), table.at(firstRow + b, 1)};
        return out;
    }
    template <class Table>
    static BandBonuses bandBonuses(const Table& table, int firstRow) {
        BandBonuses out;
        for (int b = 0; b < 5; ++b) out[b] = table.at(firstRow + b, 2);
        return out;
    }

protected:
    ComboBase(const std::string& definition, int score, std::string kindName);

    static bool training();

    // init's shared steps: the parent becomes the host, its hero, dimming layer and (training)
    // score display are read, the touch latch starts and, in training, the root's back-to-title
    // event runs `onBackTitle`.
    void takeHost(std::function<void()> onBackTitle);
    // Caption plate, time caption, clock digits (reading 15), and the hidden kill counter.
    void layoutCommon();

    // The kill counter after a kill (iai and shingan): the tens digit shows from 10 kills on.
    void ZanUpdate();
    // Both digits of the kill counter pop to the kill count.
    void popKillDigits();
    // In training, the host's seven score digits show `value`.
    void drawTrainingScore(int value);

    // The end sequence's shared steps: the band's bonus is added and, when above 0, its banner
    // made (hidden, stopped); the kill trophy is checked; the score is published; the caption
    // plate, the clock and the host's dimming layer hide.
    void closeCommon(int bonus);
    // Adds the don clip just below the hero at (DonX, DonY). Once it stands on its last frame the
    // kill counter and its caption play "end", the banner shows and plays, and `then` runs.
    void waitDon(std::shared_ptr<MovieClip> don, std::function<void()> then = {});

    // Takes the game off its host, after sending a training host to `trainingLabel` (when given).
    void leaveHost(const char* trainingLabel);

    // The host shake of iai and shingan: for 10 frames the host stands up to half the amplitude
    // (10, falling by 1 a frame) off the place saved at init, then goes back there.
    static constexpr int MAX_SHAKE = 10;
    void saveHostPosition();
    void BackShake();
    void restoreHostPosition();

    // Game-specific teardown, run once when the game leaves its host (by itself or taken off).
    virtual void released() {}

    std::shared_ptr<MovieClip> childClip(const std::string& childName) const { return child<MovieClip>(childName); }
    Container* host() const { return host_.lock().get(); }

    Scope scope_;
    ComboClock clock_{scope_};
    int m_iScore;
    int m_iKillCount = 0;
    int m_iLevel = 0;

    std::shared_ptr<MovieClip> hero_;
    std::shared_ptr<DisplayObject> blackAlpha_;
    std::shared_ptr<Container> trainingScore_;
    std::shared_ptr<MovieClip> navi_, nokori_, timeOne_, timeTen_, count_, zan_;
    std::shared_ptr<mc_combo_bonus> bonus_;
    std::shared_ptr<MovieClip> don_;

private:
    void onRemoved();

    std::string kindName_;
    std::weak_ptr<Container> host_;
    double hostX_ = 0, hostY_ = 0;
    int shake_ = 0;
    Callback shakeFrame_, donWatch_;
    bool released_ = false;
};

}  // namespace tesk
