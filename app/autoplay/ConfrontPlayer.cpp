#include "app/autoplay/ConfrontPlayer.h"

#include "bosses/FinishTechnique.h"
#include "bosses/mc_confront_early.h"
#include "bosses/mc_confront_renda.h"

namespace tesk {

namespace {
constexpr int TapEvery = 4;       // ticks between rapid taps: about eight a second
constexpr int StepsPerButton = 6;  // moves from one button to the next
// Where a tap is taken as a tap on the game: clear of the HUD's plates.
constexpr Rect Field{20, 120, 600, 760};
}  // namespace

void ConfrontPlayer::tap(Point p) {
    input_.queue(InputAction::Kind::Press, p);
    input_.queue(InputAction::Kind::Release, p);
}

void ConfrontPlayer::step(const ConfrontBase& game) {
    ++tick_;
    if (auto* renda = dynamic_cast<const mc_confront_renda*>(&game)) {
        if (!renda->playing() || tick_ % TapEvery) return;
        auto& target = renda->tapTarget();
        Rect r = target && target->stage() ? target->getBounds() : Rect{};
        tap(r.width > 0 ? Point{r.x + r.width / 2, r.y + r.height / 2} : Point{320, 760});
        return;
    }
    if (auto* early = dynamic_cast<const mc_confront_early*>(&game))
        for (auto& p : early->projectiles()) {
            Point at = early->strikePoint(p);
            if (!p.inPlay || !Field.contains(at)) continue;
            tap(at);
            return;
        }
}

void ConfrontPlayer::step(const FinishTechnique& technique) {
    auto& buttons = technique.buttons();
    // The stroke game is open (flag 3) and no button is joined yet.
    if (button_ < 0) {
        if (technique.flag != 3 || technique.count != 0 || buttons.empty()) return;
        from_ = buttons[0]->localToGlobal({60, 0});
        input_.queue(InputAction::Kind::Press, from_);
        button_ = 0;
        along_ = 0;
        return;
    }
    if (button_ >= static_cast<int>(buttons.size())) {
        input_.queue(InputAction::Kind::Release, from_);
        button_ = -1;
        return;
    }
    Point to = buttons[static_cast<std::size_t>(button_)]->localToGlobal({0, 0});
    ++along_;
    Point at{from_.x + (to.x - from_.x) * along_ / StepsPerButton, from_.y + (to.y - from_.y) * along_ / StepsPerButton};
    input_.queue(InputAction::Kind::Move, at);
    if (along_ == StepsPerButton) {
        from_ = to;
        along_ = 0;
        ++button_;
    }
}

}  // namespace tesk
