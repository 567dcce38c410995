#include "hud/mc_score_object.h"

#include <string>

#include "core/Global.h"
#include "core/tables/ScoreParam.h"
#include "core/tables/UiParam.h"

namespace tesk {

namespace {

double rowY() {
    UiParam::UI_SOCRE_POS_Y = UiParam::UI_TOP_BASE_Y + 27;
    return Global::G_IOS_PUB_FLAG ? 36.0 / 2 + 36.0 / 4 : UiParam::UI_SOCRE_POS_Y;
}

}  // namespace

mc_score_object::mc_score_object(Container& scene)
    : cells_(scene, Places, UiParam::UI_SOCRE_POS_X, 28, rowY(), 0.8) {
    for (int i = 0; i < Places; ++i) cells_.draw(i, 0);
}

// Only a change is drawn. A score may run past seven digits (some additions are not capped);
// the display then stands at its highest value.
void mc_score_object::funcScoreText(int score) {
    if (score == last_) return;
    last_ = score;
    if (score < 0) return;
    std::string digits = std::to_string(score < ScoreParam::G_MAX_SCORE ? score : ScoreParam::G_MAX_SCORE);
    std::size_t pad = Places - digits.size();
    for (int i = 0; i < Places; ++i) {
        std::size_t at = std::size_t(i);
        cells_.draw(i, at < pad ? 0 : digits[at - pad] - '0');
    }
}

}  // namespace tesk
