#pragma once
// The clip that presents the finishing technique's buttons while the technique waits on its frame
// 21 (`mc_finish_btn_above_573`, `mc_finish_btn_above2_598` for four buttons,
// `mc_finish_btn_above4_644` for five): one sound a button, then on its last frame it stops and
// sends the technique on to its frame 22, where the stroke game starts.
#include <vector>

#include "platform/MovieClip.h"

namespace tesk {

class FinishButtonIntro : public MovieClip {
public:
    FinishButtonIntro(const std::string& definition, const std::vector<int>& soundFrames, int lastFrame);
};

}  // namespace tesk
