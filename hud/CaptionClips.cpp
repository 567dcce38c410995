// The caption clips of the battle's overlays and cut-ins, each with the frame it picks.
#include "core/Global.h"
#include "hud/CaptionClip.h"
#include "platform/ClipRegistry.h"

namespace tesk {

namespace {

bool caption(const char* name, int frames, CaptionClip::Pick pick) {
    return ClipRegistry::add(
        name, [name, pick] { return std::static_pointer_cast<MovieClip>(std::make_shared<CaptionClip>(name, pick)); },
        {frames, {}, {}});
}

int episode() { return Global::G_STORY_EPISODES; }
bool inStory() { return Global::G_MODE_STATE == Global::G_STORY_MODE; }
// Frames 2 to 6 for the episodes 1 to 5.
int byEpisode() { return episode() >= 1 && episode() <= 5 ? episode() + 1 : 1; }

const bool registered[] = {
    caption("mc_base_enemy_dis_28", 3,
            [] {
                if (Global::G_MAIN_STATE == Global::G_ENEMY_MODE) return 2;
                return Global::G_MAIN_STATE == Global::G_BOSS_MODE ? 3 : 1;
            }),
    caption("mc_boss_start_serif_191", 4, [] { return episode() >= 2 && episode() <= 4 ? episode() : 1; }),
    caption("mc_cutin_boss_text_178", 6, byEpisode),
    caption("mc_cutin_serif_2_177", 3, [] { return episode() == 2 ? 2 : episode() == 4 ? 3 : 1; }),
    caption("mc_cutin_tesk_serif_179", 6, byEpisode),
    caption("mc_enemy_defeat_str_272", 7,
            [] {
                if (Global::G_GAMEOVER_STATE != Global::G_BOSS_MODE) return 2;
                return episode() >= 1 && episode() <= 5 ? episode() + 2 : 2;
            }),
    // Also the units digit of the stage-number captions, which shows the episode by itself.
    caption("mc_result_stage_num_274", 10, [] { return inStory() ? byEpisode() : 1; }),
    caption("mc_skill_charge_453", 1, [] { return 1; }),
};

}  // namespace

}  // namespace tesk
