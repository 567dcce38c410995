#pragma once
// Stands in until the iai and shingan games are built: the battle draws among the three kinds as it
// will, but every combo chance plays rengeki for now.
#include "core/Global.h"

namespace tesk {

inline int StandinComboKind(int /*drawn*/) { return Global::G_RENGEKI_MODE; }

}  // namespace tesk
