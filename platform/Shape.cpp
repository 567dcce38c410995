/*
 * Records drawing calls as a list of path items and tests points against them. A new segment goes
 * to the open stroke item, if a line style stands, and to the open fill item; strokeItem_ and
 * fillItem_ index these in items_, and -1 means that none is open. The bounds grow as segments
 * arrive, while a hit test first flattens the paths into polylines. Changing a style closes the
 * stroke item, so segments already recorded keep the look they were drawn with.
 */
#include "platform/Shape.h"

#include <cmath>

namespace tesk {

namespace {

// Control-point distance of a quarter circle drawn as one cubic curve.
constexpr double Kappa = 0.5522847498;

// Weights the four points by the cubic Bernstein polynomials, which sum to 1. At t = 0.5 the
// weights are 1/8, 3/8, 3/8 and 1/8.
Point cubicAt(Point p0, Point c1, Point c2, Point p1, double t) {
    double u = 1 - t;
    double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p0.x + b * c1.x + c * c2.x + d * p1.x, a * p0.y + b * c1.y + c * c2.y + d * p1.y};
}

// The path as polylines, one per sub-path; curves are cut into short straight pieces.
std::vector<std::vector<Point>> flatten(const std::vector<PathOp>& path) {
    std::vector<std::vector<Point>> out;
    Point pen;
    for (auto& op : path) {
        switch (op.kind) {
        case PathOp::Kind::Move:
            out.push_back({op.to});
            break;
        case PathOp::Kind::Line:
            // A path that draws before its first Move starts at the pen, which is the origin until
            // then.
            if (out.empty()) out.push_back({pen});
            out.back().push_back(op.to);
            break;
        case PathOp::Kind::Cubic:
            if (out.empty()) out.push_back({pen});
            // The loop starts at 1 because the curve's start point, the pen, already ends the
            // polyline; i = 16 gives t = 1, the curve's end.
            for (int i = 1; i <= 16; ++i) out.back().push_back(cubicAt(pen, op.c1, op.c2, op.to, i / 16.0));
            break;
        case PathOp::Kind::Close:
            if (!out.empty() && !out.back().empty()) out.back().push_back(out.back().front());
            break;
        }
        // A Close carries no point of its own, so the pen goes back to the start of the sub-path.
        if (op.kind != PathOp::Kind::Close) pen = op.to;
        else if (!out.empty() && !out.back().empty()) pen = out.back().front();
    }
    return out;
}

// A sub-path of one point has no segment, so a lone Move is not hit.
bool onStroke(const std::vector<std::vector<Point>>& lines, Point p, double halfWidth) {
    for (auto& l : lines)
        for (std::size_t i = 1; i < l.size(); ++i)
            if (distanceToSegment(p, l[i - 1], l[i]) <= halfWidth) return true;
    return false;
}

// Counts the sub-paths that contain the point. Inside two nested ones the count is 2: a hole under
// even-odd, filled otherwise. Sub-paths of fewer than three points enclose nothing and are
// skipped.
bool inFill(const std::vector<std::vector<Point>>& polys, Point p, bool evenOdd) {
    int inside = 0;
    for (auto& poly : polys)
        if (poly.size() >= 3 && insidePolygon(poly, p)) ++inside;
    return evenOdd ? inside % 2 == 1 : inside > 0;
}

}  // namespace

void Graphics::clear() {
    stamp_ = newStamp();
    bounds_.reset();
    items_.clear();
    line_.reset();
    fill_.reset();
    strokeItem_ = fillItem_ = -1;
    pen_ = {};
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha, CapsStyle caps, JointStyle joints,
                         double miterLimit) {
    // Closing the stroke item makes the next segment open a new one with the new style.
    strokeItem_ = -1;
    // Written as a negation so that NaN, which fails every comparison, also turns lines off. A
    // width of 0 remains a line.
    if (!(thickness >= 0)) {
        line_.reset();
        return;
    }
    line_ = LineStyle{thickness, color, alpha, caps, joints, miterLimit, std::nullopt};
}

void Graphics::lineGradientStyle(LinearGradient gradient) {
    if (!line_) return;  // a gradient colours a line style; there is none
    strokeItem_ = -1;
    line_->gradient = std::move(gradient);
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    fill_ = FillStyle{color, alpha};
    // The item is pushed before it has segments, which fixes its place in the painting order below
    // the strokes that follow. Its path opens with a Move to the pen, so a lineTo right after
    // beginFill starts there.
    push(GraphicsItem{std::nullopt, fill_, true, {{PathOp::Kind::Move, {}, {}, pen_}}});
    fillItem_ = static_cast<int>(items_.size()) - 1;
    strokeItem_ = -1;  // strokes after the fill paint over it
}

void Graphics::endFill() {
    fill_.reset();
    fillItem_ = -1;
    strokeItem_ = -1;
}

void Graphics::include(Point p, double pad) { uniteInto(bounds_, Rect{p.x - pad, p.y - pad, 2 * pad, 2 * pad}); }

// Gives the item that takes strokes, opening one if needed, or null without a line style. The
// pointer goes stale at the next push, which may reallocate items_.
GraphicsItem* Graphics::openStroke() {
    if (!line_) return nullptr;
    if (strokeItem_ < 0) {
        // The leading Move lets a stroke whose style changes midway continue from where the pen
        // stands.
        push(GraphicsItem{line_, std::nullopt, true, {{PathOp::Kind::Move, {}, {}, pen_}}});
        strokeItem_ = static_cast<int>(items_.size()) - 1;
    }
    return &items_[static_cast<std::size_t>(strokeItem_)];
}

GraphicsItem& Graphics::push(GraphicsItem item) {
    stamp_ = newStamp();
    return items_.emplace_back(std::move(item));
}

void Graphics::add(const PathOp& op) {
    stamp_ = newStamp();
    // A stroke reaches half its width to either side of the path, so a width of 4 pads the bounds
    // by 2.
    double pad = line_ ? line_->width / 2 : 0;
    // A cubic curve stays within the hull of its end and control points, so including the control
    // points covers it without solving for its extremes.
    if (op.kind == PathOp::Kind::Cubic) {
        include(op.c1, pad);
        include(op.c2, pad);
    }
    include(op.to, pad);
    // openStroke() may grow items_, so the fill item is looked up by index afterwards rather than
    // held by reference.
    if (auto* s = openStroke()) s->path.push_back(op);
    if (fillItem_ >= 0) items_[static_cast<std::size_t>(fillItem_)].path.push_back(op);
    if (op.kind != PathOp::Kind::Close) pen_ = op.to;
}

void Graphics::moveTo(double x, double y) { add({PathOp::Kind::Move, {}, {}, {x, y}}); }
void Graphics::lineTo(double x, double y) { add({PathOp::Kind::Line, {}, {}, {x, y}}); }

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    add({PathOp::Kind::Cubic, {c1x, c1y}, {c2x, c2y}, {x, y}});
}

void Graphics::drawRect(double x, double y, double w, double h) {
    if (fillItem_ < 0) {
        // A hit area: it keeps its own path and takes no strokes.
        push(GraphicsItem{});
        fillItem_ = static_cast<int>(items_.size()) - 1;
    }
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    add({PathOp::Kind::Close, {}, {}, {}});
    // Without a fill the area ends here and the next rectangle gets its own item. With a fill
    // standing it stays open: a second rectangle inside the first joins the same even-odd path and
    // cuts a hole.
    if (!fill_) fillItem_ = -1;
}

void Graphics::drawCircle(double x, double y, double r) {
    if (fillItem_ < 0) {
        push(GraphicsItem{});
        fillItem_ = static_cast<int>(items_.size()) - 1;
    }
    // Four quarter arcs, each with control points k along the tangents. For r = 10, k is about
    // 5.52, so the first arc's are (x + 10, y + 5.52) and (x + 5.52, y + 10).
    double k = r * Kappa;
    moveTo(x + r, y);
    cubicCurveTo(x + r, y + k, x + k, y + r, x, y + r);
    cubicCurveTo(x - k, y + r, x - r, y + k, x - r, y);
    cubicCurveTo(x - r, y - k, x - k, y - r, x, y - r);
    cubicCurveTo(x + k, y - r, x + r, y - k, x + r, y);
    add({PathOp::Kind::Close, {}, {}, {}});
    if (!fill_) fillItem_ = -1;
}

void Graphics::drawTriangles(const std::vector<Point>& vertices, const std::vector<int>& indices) {
    std::vector<Point> corners;
    if (indices.empty()) {
        corners = vertices;
    } else {
        // Indices are resolved before anything is recorded, so a bad one leaves the drawing as it
        // was.
        for (int i : indices) {
            if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) return;  // a bad index draws nothing
            corners.push_back(vertices[static_cast<std::size_t>(i)]);
        }
    }
    // Even-odd is off so that overlapping triangles do not cancel each other out.
    GraphicsItem tri{std::nullopt, fill_, false, {}};
    double pad = line_ ? line_->width / 2 : 0;
    // Corners left over after the last full three are ignored: 7 corners make 2 triangles.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        tri.path.push_back({PathOp::Kind::Move, {}, {}, corners[i]});
        tri.path.push_back({PathOp::Kind::Line, {}, {}, corners[i + 1]});
        tri.path.push_back({PathOp::Kind::Line, {}, {}, corners[i + 2]});
        tri.path.push_back({PathOp::Kind::Close, {}, {}, {}});
        for (std::size_t k = 0; k < 3; ++k) include(corners[i + k], pad);
    }
    if (tri.path.empty()) return;
    // The outline gets an item of its own, above the triangles' fill. Closing it again below keeps
    // later segments out of it; the pen and an open fill item stay as they were.
    strokeItem_ = -1;
    if (fill_) push(tri);
    if (auto* s = openStroke()) s->path.insert(s->path.end(), tri.path.begin(), tri.path.end());
    strokeItem_ = -1;
}

bool Graphics::hitsFilled(Point p) const {
    for (auto& item : items_) {
        auto lines = flatten(item.path);
        // Strokes count as at least 1 wide, so a hairline of width 0 is hit within 0.5 of its
        // path. Items without a stroke are tested by path alone, which is how a hit area with no
        // fill takes presses.
        if (item.stroke ? onStroke(lines, p, std::max(item.stroke->width, 1.0) / 2) : inFill(lines, p, item.evenOdd))
            return true;
    }
    return false;
}

}  // namespace tesk
