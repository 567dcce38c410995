#pragma once
// The captions of the confrontation art (`mc_taikou_anim_1_535`, `mc_taikou_anim2_537`,
// `mc_taikou_anim4_536`, `mc_taikou_skillname_1_518`, `mc_taikou_skillname_2_519`). Each picks its
// picture by stage on its first frame: it stops there, then stands on, plays from or hides at what
// its table gives for the stage, or stays on frame 1.
#include <array>
#include <string>

#include "platform/MovieClip.h"

namespace tesk {

class ConfrontCaption : public MovieClip {
public:
    struct Pick {
        enum class Kind { Stays, Stands, Plays, Hidden } kind = Kind::Stays;
        int frame = 1;
    };
    using Table = std::array<Pick, 5>;

    ConfrontCaption(const std::string& definition, const Table& table, bool stopsOnFrame2);
};

}  // namespace tesk
