#pragma once
// Painting of each kind of drawn content onto a Cairo context, in the content's local space.
// Internal to the renderer. `alpha` scales everything painted.
#include <cairo.h>

#include <cstdint>
#include <string>

#include "platform/BitmapData.h"
#include "platform/ClipDefinition.h"
#include "platform/Shape.h"
#include "platform/render/ArtCache.h"

namespace tesk {

void paintBitmap(cairo_t* cr, const BitmapData& picture, bool smoothing, double alpha);
void paintGraphics(cairo_t* cr, const Graphics& graphics, double alpha);
void paintGraphicsItem(cairo_t* cr, const GraphicsItem& item, double alpha);
void paintArt(cairo_t* cr, const ArtItem& art, double alpha);
void paintText(cairo_t* cr, const std::string& text, const Rect& box, double fontSize, const Rgba& color,
               const std::string& align, double alpha);

// The device pixels an unturned, unsmoothed picture covers when drawn through `toDevice`:
// opaque ones are copied there whole, without blending.
Rect copiedArea(const Matrix& toDevice, const BitmapData& picture);
bool copiesWhole(const Matrix& toDevice, const BitmapData& picture, bool smoothing, double alpha);

// The device pixels an item of a drawing can change through `toDevice`; nothing for a hit area.
std::optional<Rect> graphicsItemReach(const GraphicsItem& item, const Matrix& toDevice);
// The item drawn into a picture of its own, of the device pixels it changes inside `within`,
// to be copied over what lies below; nothing when it shows nothing there.
std::optional<CachedArt> graphicsItemPicture(const GraphicsItem& item, const Matrix& toDevice, double alpha,
                                             const Rect& within);

// How far the painted art reaches beyond its geometry (half its stroke).
double artOverhang(const ArtItem& art);

}  // namespace tesk
