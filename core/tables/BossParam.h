#pragma once
// Boss record sizes and the timeline frames that bound each attack's cut window.
#include <array>

namespace tesk {

struct BossParam {
    BossParam() = delete;

    static constexpr int STAGE_1_MOTION_NUM = 5;
    static constexpr int STAGE_2_MOTION_NUM = 6;
    static constexpr int STAGE_3_MOTION_NUM = 7;
    static constexpr int STAGE_4_MOTION_NUM = 6;
    static constexpr int STAGE_5_MOTION_NUM = 9;

    // Words in one record of the stage's boss parameter file: life, score per hit, one power per
    // motion; a stage outside 1 to 5 gives records of one word.
    static constexpr int recordLength(int stage) {
        constexpr std::array<int, 5> motions{STAGE_1_MOTION_NUM, STAGE_2_MOTION_NUM, STAGE_3_MOTION_NUM,
                                             STAGE_4_MOTION_NUM, STAGE_5_MOTION_NUM};
        return stage >= 1 && stage <= 5 ? motions[static_cast<std::size_t>(stage - 1)] + 1 : 1;
    }

    static constexpr int VAXO_MOTION_1_FRAME = 47;
    static constexpr int VAXO_MOTION_2_FRAME = 134;
    static constexpr int VAXO_MOTION_3_FRAME = 94;
    static constexpr std::array<int, 3> VAXO_MOTION_3_HITFRAME{97, 99, 101};
    static constexpr int SORN_MOTION_1_FRAME = 53;
    static constexpr int SORN_MOTION_2_FRAME = 90;
    static constexpr int SORN_MOTION_3_FRAME = 144;
    static constexpr int SORN_MOTION_4_FRAME = 187;
    static constexpr int PELK_MOTION_1_FRAME = 45;
    static constexpr int PELK_MOTION_2_FRAME = 73;
    static constexpr int PELK_MOTION_3_FRAME = 138;
    static constexpr int PELK_MOTION_4_FRAME = 172;
    static constexpr int PELK_MOTION_JUMP_FRAME_1 = 74;
    static constexpr int PELK_MOTION_JUMP_FRAME_2 = 93;
    static constexpr int PELK_MOTION_JUMP_AFTERFRAME = 102;
    static constexpr int WENDREL_MOTION_1_FRAME = 42;
    static constexpr int WENDREL_MOTION_2_FRAME = 141;
    static constexpr int WENDREL_MOTION_3_FRAME = 174;
    static constexpr int WENDREL_MOTION_4_FRAME = 94;
    static constexpr int ORVANE_MOTION_1_FRAME = 33;
    static constexpr int ORVANE_MOTION_2_FRAME = 92;
    static constexpr int ORVANE_MOTION_3_FRAME = 115;
    static constexpr int ORVANE_MOTION_4_FRAME = 140;
    static constexpr int ORVANE_MOTION_JUMP_FRAME_1 = 34;
    static constexpr int ORVANE_MOTION_JUMP_FRAME_2 = 55;
    static constexpr int ORVANE_MOTION_JUMP_AFTERFRAME = 66;
};

}  // namespace tesk
