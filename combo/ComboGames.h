#pragma once
// The combo games by kind, as `Global.COMBO_NUM` counts them: what the battle and the training
// scene build once the title cut-in has gone.
#include <memory>

namespace tesk {

class ComboBase;

// The game of `kind` (1 rengeki) starting from `score`; null for a kind that is not built.
std::shared_ptr<ComboBase> makeComboGame(int kind, int score);

}  // namespace tesk
