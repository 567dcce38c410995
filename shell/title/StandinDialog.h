#pragma once
// Stands in for a dialog whose class is not built yet (the options dialog): it takes "open" and
// closes on the next frame, so that its opener's close handling runs.
#include <string>

#include "platform/MovieClip.h"

namespace tesk {

class StandinDialog : public MovieClip {
public:
    explicit StandinDialog(const std::string& className);
};

}  // namespace tesk
