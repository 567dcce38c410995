// The digit clips of the confrontation and finishing art: digit d on frame d + 1. Each stands on
// the frame it is sent to, even when told to play.
#include <memory>

#include "platform/ClipRegistry.h"
#include "platform/MovieClip.h"

namespace tesk {

namespace {

const bool registered = ClipRegistry::add(
    "mc_taikou_digit",
    [] {
        auto digit = std::make_shared<MovieClip>("mc_taikou_digit");
        for (int f = 1; f <= digit->totalFrames(); ++f) digit->addFrameScript(f, [d = digit.get()] { d->stop(); });
        digit->stop();
        return digit;
    },
    {.minFrames = 10, .labels = {}, .children = {}});

}  // namespace

}  // namespace tesk
