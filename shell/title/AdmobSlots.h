#pragma once
// Which advert picture the title's banner shows: only the first three slots, and only slots
// that hold a picture.
#include <memory>
#include <optional>
#include <vector>

namespace tesk {

class BitmapData;

using AdmobPictures = std::vector<std::shared_ptr<BitmapData>>;

inline constexpr int ADMOB_SLOTS = 3;

// `current` when it holds a picture, else the next slot that does; none when no slot does.
std::optional<int> AdmobShownSlot(const AdmobPictures& pictures, int current);
// The next slot after `current` that holds a picture, wrapping; `current` itself when no
// other slot does; none when no slot does.
std::optional<int> AdmobNextSlot(const AdmobPictures& pictures, int current);

}  // namespace tesk
