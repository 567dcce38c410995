#pragma once
// A button of the finishing technique's stroke game. "comp" is its plain look, where it stands;
// "next" pulses in a loop (the button to reach next); "flash" lights it up and it stays lit.
#include "platform/MovieClip.h"

namespace tesk {

class FinishButton : public MovieClip {
public:
    static constexpr int NextEnd = 13, FlashEnd = 20;
    explicit FinishButton(const std::string& definition);
};

}  // namespace tesk
