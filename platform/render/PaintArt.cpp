/*
 * Paints one piece of vector art, text or a library bitmap onto a Cairo context. For closed
 * shapes, paintArt picks a tracing helper that only builds the path, and fillAndStroke then
 * colours it; lines are stroked directly, while text and bitmaps go to their own painters. Cairo's
 * save and restore do not cover the current path, so paths are cleared explicitly around the
 * drawing.
 */
#include <algorithm>
#include <cmath>

#include "platform/render/BitmapLibrary.h"
#include "platform/render/Paint.h"

namespace tesk {

namespace {

void setSource(cairo_t* cr, const Rgba& c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha); }

void traceRoundRect(cairo_t* cr, const Rect& b, double radius) {
    // At most half the shorter side, so that corners never overlap: a 100 by 20 box with radius 15
    // gets 10.
    double r = std::clamp(radius, 0.0, std::min(b.width, b.height) / 2);
    // Without a new sub-path, the first arc would be joined by a line to any current point. The
    // straight sides need no calls of their own, as each arc is linked to the end of the one
    // before.
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.right() - r, b.y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, b.right() - r, b.bottom() - r, r, 0, M_PI / 2);
    cairo_arc(cr, b.x + r, b.bottom() - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, b.x + r, b.y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void traceEllipse(cairo_t* cr, const Rect& b) {
    // Scaling by zero would put the context into an error state that stops all later drawing; an
    // empty path simply paints nothing.
    if (b.width <= 0 || b.height <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, b.x + b.width / 2, b.y + b.height / 2);
    cairo_scale(cr, b.width / 2, b.height / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);  // the path stays; the stroke below is not squashed
}

void tracePoints(cairo_t* cr, const std::vector<Point>& pts, bool close) {
    for (std::size_t i = 0; i < pts.size(); ++i)
        i == 0 ? cairo_move_to(cr, pts[i].x, pts[i].y) : cairo_line_to(cr, pts[i].x, pts[i].y);
    if (close) cairo_close_path(cr);
}

// Fills and strokes the traced path, as the art asks.
void fillAndStroke(cairo_t* cr, const ArtItem& art, double alpha) {
    if (art.fill) {
        setSource(cr, *art.fill, alpha);
        // Areas the path encloses twice stay hollow, such as the middle of a five-pointed star
        // drawn in one line.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill_preserve(cr);
    }
    // The stroke comes after the fill and is centred on the outline, so its inner half covers the
    // fill's edge: a width of 4 hides 2 units.
    if (art.stroke && art.strokeWidth > 0) {
        setSource(cr, *art.stroke, alpha);
        cairo_set_line_width(cr, art.strokeWidth);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

}  // namespace

double artOverhang(const ArtItem& art) { return art.stroke ? std::max(0.0, art.strokeWidth / 2) : 0; }

void paintArt(cairo_t* cr, const ArtItem& art, double alpha) {
    if (alpha <= 0) return;
    cairo_save(cr);
    cairo_new_path(cr);
    switch (art.kind) {
    case ArtItem::Kind::Rect:
        cairo_rectangle(cr, art.box.x, art.box.y, art.box.width, art.box.height);
        fillAndStroke(cr, art, alpha);
        break;
    case ArtItem::Kind::RoundRect:
        traceRoundRect(cr, art.box, art.radius);
        fillAndStroke(cr, art, alpha);
        break;
    case ArtItem::Kind::Ellipse:
        traceEllipse(cr, art.box);
        fillAndStroke(cr, art, alpha);
        break;
    case ArtItem::Kind::Polygon:
        tracePoints(cr, art.points, true);
        fillAndStroke(cr, art, alpha);
        break;
    case ArtItem::Kind::Line: {
        // Round ends and corners: the hit test measures the distance to the segments.
        tracePoints(cr, art.points, false);
        // The stroke colour wins and the fill stands in for it; one of the two must be set. Text
        // below prefers them the other way round.
        setSource(cr, art.stroke ? *art.stroke : *art.fill, alpha);
        cairo_set_line_width(cr, art.strokeWidth);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        break;
    }
    case ArtItem::Kind::Text:
        paintText(cr, art.text, art.box, art.fontSize, art.fill ? *art.fill : *art.stroke, art.align, alpha);
        break;
    case ArtItem::Kind::Bitmap:
        // Here the art's text is the picture's key in the library. An unknown key paints nothing,
        // and the size checks keep the divisions below away from zero.
        if (const BitmapData* picture = BitmapLibrary::global().find(art.text);
            picture && picture->width() > 0 && picture->height() > 0 && art.box.width > 0 && art.box.height > 0) {
            // Moves first, then scales, so the offset stays in art units: a 50 by 50 picture in a
            // 100 by 100 box at (10, 20) has its pixel (25, 25) land at (60, 70).
            cairo_translate(cr, art.box.x, art.box.y);
            cairo_scale(cr, art.box.width / picture->width(), art.box.height / picture->height());
            paintBitmap(cr, *picture, true, alpha);
        }
        break;
    }
    cairo_restore(cr);
}

}  // namespace tesk
