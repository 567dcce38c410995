#pragma once
// The stage-3 boss: an acrobat who passes only in front of the hero and has four telegraphed attacks
// (a guarded stomp in front that takes two cuts, a leap that is out of reach in the air and flies off
// in its "escape" pose when cut after it, and two strikes from behind), a rain of blades that cannot
// be cut while the hero braces, and falling slashes: one of four blades drops from above past the
// hero, alternating sides, and can be cut. Motion id 8, a falling slash, also moves the pattern's
// phase boundary on when it ends.
#include <array>
#include <memory>

#include "bosses/LeapingBoss.h"

namespace tesk {

class mc_pelk_object : public LeapingBoss {
public:
    explicit mc_pelk_object(std::shared_ptr<MovieClip> hero = nullptr, const BossData& data = {});
    ~mc_pelk_object() override;

    bool EffectDitection(const DisplayObject& heroTarget) override;
    bool EffectDeleteDitection(const DisplayObject& blade) override;
    bool EffectSkillDeleteDitection(int index) override;

    // What tests and the bot read: the four blades, the one of the current or last drop.
    static constexpr std::array<double, 4> SlashX{206, 266, 366, 446};
    static constexpr double SlashTop = -120, SlashBottom = 1080;
    const std::array<std::shared_ptr<MovieClip>, 4>& flySlashes() const { return m_mcFlySlash; }
    int slashIndex() const { return m_iPosRand2; }

protected:
    bool StartMotion(int motionId) override;
    void DamageBackMotion() override;
    void stopOwnChecks() override;
    void onMoveEnd() override;
    void beforeNextRow() override;

private:
    void PelkMove(int kind);
    void RainStartChk();
    void PelkFlySlash();
    void PelkFlySlashMove();
    void EffectNumChk();
    // The current blade, live while it is shown on frame 1.
    MovieClip* slash() const;
    bool live(const MovieClip& blade) const;
    // A blade goes back above the screen on frame 1, hidden.
    void resetSlash(MovieClip& blade);
    void breakSlash(MovieClip& blade);

    std::array<std::shared_ptr<MovieClip>, 4> m_mcFlySlash;
    int m_iPosRand1 = 0, m_iPosRand1_bef = 0, m_iPosRand2 = 0;
    Callback rainStartChk_, effectNumChk_;
};

}  // namespace tesk
