/*
 * Registers a stage number clip that takes its behaviour and contract from StageNumberClip.
 */
#include "hud/mc_stage_str_273.h"

namespace tesk {

TESK_REGISTER_CLIP(mc_stage_str_273, StageNumberClip::contract());

mc_stage_str_273::mc_stage_str_273() : StageNumberClip("mc_stage_str_273", std::nullopt, 476) {}

}  // namespace tesk
