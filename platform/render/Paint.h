#pragma once
// Painting of each kind of drawn content onto a Cairo context, in the content's local space.
// Internal to the renderer. `alpha` scales everything painted.
#include <cairo.h>

#include <cstdint>
#include <string>

#include "platform/BitmapData.h"
#include "platform/ClipDefinition.h"
#include "platform/Shape.h"

namespace tesk {

void paintBitmap(cairo_t* cr, const BitmapData& picture, bool smoothing, double alpha);
void paintGraphics(cairo_t* cr, const Graphics& graphics, double alpha);
void paintArt(cairo_t* cr, const ArtItem& art, double alpha);
void paintText(cairo_t* cr, const std::string& text, const Rect& box, double fontSize, const Rgba& color,
               const std::string& align, double alpha);

// The device pixels an unturned, unsmoothed picture covers when drawn through `toDevice`:
// opaque ones are copied there whole, without blending.
Rect copiedArea(const Matrix& toDevice, const BitmapData& picture);
bool copiesWhole(const Matrix& toDevice, const BitmapData& picture, bool smoothing, double alpha);

// How far the painted art reaches beyond its geometry (half its stroke).
double artOverhang(const ArtItem& art);

}  // namespace tesk
