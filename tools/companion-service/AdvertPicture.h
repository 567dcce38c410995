#pragma once
// The house-advert banners the service hands out: 640 x 113 PNGs, each its own colour and shape
// with "AD" and its number in block letters, so that the title's rotation can be seen.
#include <string>

namespace tesk::companion {

// PNG bytes of advert `number` (1, 2, 3, ...).
std::string advertPng(int number);

}  // namespace tesk::companion
