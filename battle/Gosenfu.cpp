/*
 * Builds a tapering ribbon out of gradient strokes and filled triangles from the queue of sampled
 * pointer positions. startDraw hooks frame_ onto the scope; each frame then passes the pointer, in
 * local coordinates, to drawFrame, which updates points_ and redraws the whole shape. For each
 * step styleSegment sets the line first, and skipped may then leave that step undrawn. reset
 * unhooks the handler and empties the trail for the next stroke.
 */
#include "battle/Gosenfu.h"

#include <cmath>

#include "platform/Runtime.h"

namespace tesk {

namespace {
// The diagonal of the 640 x 960 design screen.
constexpr double ScreenDiagonal = 1153.776;

Point mid(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
double length(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// A triangle with its base centred on `base`, `width` wide across `along`, and its tip.
void triangle(Graphics& g, Point base, Point along, double width, Point tip, std::uint32_t color) {
    double len = std::hypot(along.x, along.y);
    // A quarter turn of `along`, scaled to half the width: along (0, 10) with width 20 gives (-10,
    // 0). A zero direction would divide by zero, so the base shrinks to a point instead.
    Point across = len > 0 ? Point{-along.y / len * width / 2, along.x / len * width / 2} : Point{};
    g.lineStyle(0.1, color, 1, CapsStyle::Round, JointStyle::Round, 255);
    g.beginFill(color);
    g.moveTo(base.x + across.x, base.y + across.y);
    g.lineTo(base.x - across.x, base.y - across.y);
    g.lineTo(tip.x, tip.y);
    g.lineTo(base.x + across.x, base.y + across.y);
    g.endFill();
}
}  // namespace

Gosenfu::Gosenfu(Scope& scope) : scope_(scope) {
    // Held in a member so that startDraw and reset give the scope the same handler.
    frame_ = Callback([this] {
        auto& rt = Runtime::current();
        drawFrame(globalToLocal(rt.input().pointer()));
    });
}

// Leaves points_ and moveFlag as they are, so a call in mid-stroke carries the ribbon on.
void Gosenfu::startDraw(double, double) { scope_.onFrame(frame_); }

void Gosenfu::reset() {
    points_.clear();
    scope_.offFrame(frame_);
    // With the handler off, no later frame would wipe the last drawing.
    graphics.clear();
    moveFlag = false;
}

bool Gosenfu::skipped(Point previousMid) const {
    auto* scene = dynamic_cast<Container*>(parent());
    if (!scene) return false;
    auto dammy = scene->getChildByName("dammy");
    // The bounds are in the scene's space and the point in the trail's, so the test relies on the
    // trail standing unmoved and unscaled in the scene.
    return dammy && dammy->getBounds(scene).contains(previousMid);
}

void Gosenfu::styleSegment(double w, int c, const Point* prevMid, Point p, Point m, bool last) {
    if (last) {
        graphics.lineStyle(w, m_vColor[c], 1, CapsStyle::Round, JointStyle::Miter, 10);
        return;
    }
    Point from = prevMid ? *prevMid : p;
    bool firstSegment = !prevMid;
    // c is 9 just for the first step of a full ten-point trail; c + 1 would run past the ten
    // colours.
    if (c == 9) {
        graphics.lineStyle(w, m_vColor[c], 1, CapsStyle::Round, JointStyle::Miter, 10);
        return;
    }
    graphics.lineStyle(w, m_vColor[c], 1, CapsStyle::Round, firstSegment ? JointStyle::Miter : JointStyle::Round, 10);
    Point centre = mid(from, m);
    LinearGradient g;
    // From the paler colour of the older end to this step's own colour at m.
    g.colors = {m_vColor[c + 1], m_vColor[c]};
    g.alphas = {1, 1};
    g.ratios = {0, 255};
    g.box = gradientBox(length(from, m) / ScreenDiagonal * 0.6, 1, std::atan2(m.y - from.y, m.x - from.x), centre.x,
                        centre.y);
    g.spread = SpreadMethod::Pad;
    g.interpolation = firstSegment ? InterpolationMethod::LinearRgb : InterpolationMethod::Rgb;
    graphics.lineGradientStyle(g);
}

void Gosenfu::drawFrame(Point pointer) {
    graphics.clear();
    if (!moveFlag) points_.push_back(pointer);
    // One pop is enough, since a call adds at most one point. A resting finger adds its position
    // again, which draws the tail in.
    if (static_cast<int>(points_.size()) > MAX_POINT) points_.pop_front();
    const int n = static_cast<int>(points_.size());
    if (n < 2) return;
    Point prevMid{};
    bool hasPrev = false;
    for (int i = 1; i <= n - 1; ++i) {
        Point p = points_[static_cast<std::size_t>(i - 1)], q = points_[static_cast<std::size_t>(i)];
        bool last = i == n - 1;
        // Grows towards the finger: with ten points, step 1 gives 27/140 and a width of about 6.4,
        // and step 9 gives 9/10 and 29.7.
        double t = last ? double(i) / n : (14.0 * i + 13) / (14.0 * n);
        double w = lineSize * t * 0.6;
        Point m = mid(p, q);
        int c = n - i;
        styleSegment(w, c, hasPrev ? &prevMid : nullptr, p, m, last);
        // The first step has no earlier middle and only records its own, so a trail of two points
        // shows nothing.
        if (hasPrev && !skipped(prevMid)) {
            if (i == 2 && n >= 4) {
                graphics.moveTo(m.x, m.y);
                graphics.lineTo(p.x, p.y);
                // The tail's point: for p (0, 0) and q (40, 0), r is (10, 0) and the tip (-10, 0).
                Point r{p.x + (q.x - p.x) / 4, p.y + (q.y - p.y) / 4};
                // The tip lies half the segment's length behind r.
                Point tip{r.x - (q.x - p.x) / 2, r.y - (q.y - p.y) / 2};
                triangle(graphics, r, {q.x - p.x, q.y - p.y}, 1.1 * w, tip, m_vColor[c]);
            } else if (last && n >= 3) {
                // A short last step is doubled so that the head keeps a point: p (0, 0) and q (6,
                // 0) put the tip at (12, 0).
                Point tip = length(p, q) <= 10 ? Point{q.x + (q.x - p.x), q.y + (q.y - p.y)} : q;
                triangle(graphics, prevMid, {prevMid.x - q.x, prevMid.y - q.y}, w, tip, m_vColor[c]);
            } else {
                graphics.moveTo(prevMid.x, prevMid.y);
                // Curves run from middle to middle with p as the control point, so neighbouring
                // steps meet without a corner.
                graphics.cubicCurveTo(p.x, p.y, m.x, m.y, m.x, m.y);
            }
        }
        prevMid = m;
        hasPrev = true;
    }
}

}  // namespace tesk
