#include <algorithm>
#include <cmath>

#include "platform/render/Paint.h"

namespace tesk {

namespace {

struct Channels {
    double r, g, b;
};

Channels channels(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

double toLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double fromLinear(double c) { return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055; }

void addStop(cairo_pattern_t* p, double offset, Channels c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, std::clamp(offset, 0.0, 1.0), c.r, c.g, c.b, alpha);
}

// Cairo blends stops in RGB; in linear RGB the blend is laid down as many short RGB steps.
cairo_pattern_t* gradientPattern(const LinearGradient& g, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(-GradientHalfSpan, 0, GradientHalfSpan, 0);
    std::size_t n = std::min({g.colors.size(), g.alphas.size(), g.ratios.size()});
    for (std::size_t i = 0; i < n; ++i) {
        double at = g.ratios[i] / 255.0;
        Channels c = channels(g.colors[i]);
        double a = g.alphas[i] * alpha;
        if (g.interpolation == InterpolationMethod::LinearRgb && i > 0) {
            Channels from = channels(g.colors[i - 1]);
            double fromAt = g.ratios[i - 1] / 255.0, fromA = g.alphas[i - 1] * alpha;
            constexpr int Steps = 8;
            for (int s = 1; s < Steps; ++s) {
                double t = double(s) / Steps;
                auto mix = [t](double x, double y) { return fromLinear(toLinear(x) + (toLinear(y) - toLinear(x)) * t); };
                addStop(p, fromAt + (at - fromAt) * t, {mix(from.r, c.r), mix(from.g, c.g), mix(from.b, c.b)},
                        fromA + (a - fromA) * t);
            }
        }
        addStop(p, at, c, a);
    }
    switch (g.spread) {
    case SpreadMethod::Pad: cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD); break;
    case SpreadMethod::Reflect: cairo_pattern_set_extend(p, CAIRO_EXTEND_REFLECT); break;
    case SpreadMethod::Repeat: cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT); break;
    }
    // The box maps gradient space to the shape's space; Cairo wants the way back.
    if (auto inv = g.box.inverted()) {
        cairo_matrix_t m{inv->a, inv->b, inv->c, inv->d, inv->tx, inv->ty};
        cairo_pattern_set_matrix(p, &m);
    }
    return p;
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

void stroke(cairo_t* cr, const LineStyle& s, double alpha) {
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
    if (s.gradient) {
        cairo_pattern_t* p = gradientPattern(*s.gradient, alpha);
        cairo_set_source(cr, p);
        cairo_pattern_destroy(p);
    } else {
        Channels c = channels(s.color);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, s.alpha * alpha);
    }
    cairo_stroke(cr);
}

}  // namespace

void paintGraphics(cairo_t* cr, const Graphics& graphics, double alpha) {
    if (alpha <= 0) return;
    cairo_save(cr);
    for (auto& item : graphics.items()) {
        if (!item.stroke && !item.fill) continue;  // a hit area only
        tracePath(cr, item.path);
        if (item.stroke) {
            stroke(cr, *item.stroke, alpha);
        } else {
            Channels c = channels(item.fill->color);
            cairo_set_source_rgba(cr, c.r, c.g, c.b, item.fill->alpha * alpha);
            cairo_set_fill_rule(cr, item.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

}  // namespace tesk
