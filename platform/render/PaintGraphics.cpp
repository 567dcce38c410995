#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/CairoSurface.h"
#include "platform/render/GradientFill.h"
#include "platform/render/Paint.h"

namespace tesk {

namespace {

struct Channels {
    double r, g, b;
};

Channels channels(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

void tracePath(cairo_t* cr, const std::vector<PathOp>& path) {
    cairo_new_path(cr);
    for (auto& op : path) {
        switch (op.kind) {
        case PathOp::Kind::Move: cairo_move_to(cr, op.to.x, op.to.y); break;
        case PathOp::Kind::Line: cairo_line_to(cr, op.to.x, op.to.y); break;
        case PathOp::Kind::Cubic: cairo_curve_to(cr, op.c1.x, op.c1.y, op.c2.x, op.c2.y, op.to.x, op.to.y); break;
        case PathOp::Kind::Close: cairo_close_path(cr); break;
        }
    }
}

// The points and control points of the path that lines are drawn through: a curve stays inside
// them.
std::optional<Rect> pathPoints(const std::vector<PathOp>& path) {
    std::optional<Rect> points;
    auto add = [&](Point p) { uniteInto(points, Rect{p.x, p.y, 0, 0}); };
    for (std::size_t i = 0; i < path.size(); ++i) {
        const PathOp& op = path[i];
        switch (op.kind) {
        case PathOp::Kind::Move:  // a move straight followed by another paints nothing
            if (i + 1 < path.size() && path[i + 1].kind != PathOp::Kind::Move) add(op.to);
            break;
        case PathOp::Kind::Cubic: add(op.c1), add(op.c2), add(op.to); break;
        case PathOp::Kind::Line: add(op.to); break;
        case PathOp::Kind::Close: break;  // back to a point already counted
        }
    }
    return points;
}

// Whether the path turns a corner anywhere: a sub-path of more than one segment, or closed.
// (Turns inside a curve are always stroked round.)
bool hasCorners(const std::vector<PathOp>& path) {
    int segments = 0;
    for (const PathOp& op : path) {
        if (op.kind == PathOp::Kind::Move) segments = 0;
        else if (op.kind == PathOp::Kind::Close || ++segments > 1) return true;
    }
    return false;
}

// The device pixels the context can change.
Rect clipArea(cairo_t* cr) {
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    return userToDevice(cr).apply(Rect{x1, y1, x2 - x1, y2 - y1});
}

void setLine(cairo_t* cr, const LineStyle& s) {
    double width = s.width;
    if (width == 0) {  // a hairline: one screen pixel whatever the scale
        double ux = 1, uy = 0;
        cairo_device_to_user_distance(cr, &ux, &uy);
        width = std::hypot(ux, uy);
    }
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, s.caps == CapsStyle::Round    ? CAIRO_LINE_CAP_ROUND
                           : s.caps == CapsStyle::Square ? CAIRO_LINE_CAP_SQUARE
                                                         : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, s.joints == JointStyle::Round   ? CAIRO_LINE_JOIN_ROUND
                            : s.joints == JointStyle::Miter ? CAIRO_LINE_JOIN_MITER
                                                            : CAIRO_LINE_JOIN_BEVEL);
    cairo_set_miter_limit(cr, std::max(1.0, s.miterLimit));
}

// The item traced and painted on `cr`; gradient strokes go through a picture of their own.
void paintItem(cairo_t* cr, const GraphicsItem& item, double alpha) {
    if (item.stroke && item.stroke->gradient) {
        Matrix toDevice = userToDevice(cr);
        auto picture = graphicsItemPicture(item, toDevice, alpha, clipArea(cr));
        if (!picture) return;
        auto surface = surfaceOver(std::as_const(*picture->picture));
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, surface.get(), picture->left, picture->top);
        cairo_paint(cr);
        cairo_restore(cr);
        return;
    }
    tracePath(cr, item.path);
    if (item.stroke) {
        setLine(cr, *item.stroke);
        Channels c = channels(item.stroke->color);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, item.stroke->alpha * alpha);
        cairo_stroke(cr);
    } else {
        Channels c = channels(item.fill->color);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, item.fill->alpha * alpha);
        cairo_set_fill_rule(cr, item.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr);
    }
}

}  // namespace

std::optional<Rect> graphicsItemReach(const GraphicsItem& item, const Matrix& toDevice) {
    if (!item.stroke && !item.fill) return std::nullopt;
    auto points = pathPoints(item.path);
    if (!points) return std::nullopt;
    double reach = 0, edge = 1;  // a pixel for the anti-aliased edge
    if (const auto& s = item.stroke) {
        // Round caps and joins stay within half the width; a square cap's corner and a mitred
        // corner reach further.
        double factor = s->caps == CapsStyle::Square ? M_SQRT2 : 1;
        if (s->joints == JointStyle::Miter && hasCorners(item.path)) factor = std::max(factor, s->miterLimit);
        reach = s->width / 2 * factor;
        if (s->width == 0) edge = 2;  // a hairline is a device pixel wide
    }
    return toDevice.apply(points->grown(reach)).grown(edge);
}

void paintGraphicsItem(cairo_t* cr, const GraphicsItem& item, double alpha) {
    if (alpha <= 0 || (!item.stroke && !item.fill)) return;  // a hit area paints nothing
    cairo_save(cr);
    paintItem(cr, item, alpha);
    cairo_restore(cr);
}

void paintGraphics(cairo_t* cr, const Graphics& graphics, double alpha) {
    for (auto& item : graphics.items()) paintGraphicsItem(cr, item, alpha);
}

std::optional<CachedArt> graphicsItemPicture(const GraphicsItem& item, const Matrix& toDevice, double alpha,
                                             const Rect& within) {
    auto reach = graphicsItemReach(item, toDevice);
    if (!reach || alpha <= 0) return std::nullopt;
    Rect area = reach->intersected(within);
    double left = std::floor(area.x), top = std::floor(area.y);
    double w = std::ceil(area.right()) - left, h = std::ceil(area.bottom()) - top;
    if (!(w >= 1 && h >= 1)) return std::nullopt;
    bool gradient = item.stroke && item.stroke->gradient;
    auto picture = drawnPicture(int(left), int(top), int(w), int(h), toDevice, [&](cairo_t* cr) {
        if (!gradient) return paintItem(cr, item, alpha);
        tracePath(cr, item.path);
        setLine(cr, *item.stroke);
        cairo_set_source_rgb(cr, 1, 1, 1);  // the coverage, coloured below
        cairo_stroke(cr);
    });
    if (gradient) colourByGradient(*picture, left, top, *item.stroke->gradient, alpha, toDevice);
    return CachedArt{std::move(picture), left, top};
}

}  // namespace tesk
