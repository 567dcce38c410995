#pragma once
// What a renderer keeps drawn from one frame to the next. Internal to the renderer.
#include "platform/render/ArtCache.h"
#include "platform/render/LayerCache.h"
#include "platform/render/ScaledBitmapCache.h"

namespace tesk {

struct DrawCaches {
    ArtCache art;
    ScaledBitmapCache scaled;
    LayerCache layers;
};

}  // namespace tesk
