#pragma once
// A node with vector content drawn by code.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/DisplayObject.h"
#include "platform/Stamp.h"

namespace tesk {

enum class CapsStyle { Round, Square, None };
enum class JointStyle { Round, Miter, Bevel };
enum class SpreadMethod { Pad, Reflect, Repeat };
enum class InterpolationMethod { Rgb, LinearRgb };

// A gradient lies along x from -819.2 to 819.2 in its own space; the box matrix places it.
constexpr double GradientHalfSpan = 819.2;

// Scale, then rotate (radians), then translate: the matrix a gradient box is given as.
inline Matrix gradientBox(double scaleX, double scaleY, double rotationRadians, double tx, double ty) {
    return Matrix::compose(tx, ty, scaleX, scaleY, rotationRadians * 180.0 / M_PI);
}

struct LinearGradient {
    std::vector<std::uint32_t> colors;  // 0xRRGGBB
    std::vector<double> alphas;         // 0..1
    std::vector<int> ratios;            // 0..255, rising
    Matrix box;
    SpreadMethod spread = SpreadMethod::Pad;
    InterpolationMethod interpolation = InterpolationMethod::Rgb;
};

struct LineStyle {
    double width = 0;
    std::uint32_t color = 0;  // 0xRRGGBB
    double alpha = 1;
    CapsStyle caps = CapsStyle::Round;
    JointStyle joints = JointStyle::Round;
    double miterLimit = 3;
    std::optional<LinearGradient> gradient;  // replaces the colour when set
};

struct FillStyle {
    std::uint32_t color = 0;
    double alpha = 1;
};

// One segment of a recorded path.
struct PathOp {
    enum class Kind { Move, Line, Cubic, Close };
    Kind kind;
    Point c1, c2, to;  // control points for cubic curves
};

// A piece of the drawing, painted in recording order: a stroked or a filled path, or with
// neither an area that takes presses and paints nothing.
struct GraphicsItem {
    std::optional<LineStyle> stroke;  // set on stroke items
    std::optional<FillStyle> fill;    // set on fill items
    bool isArea() const { return !stroke; }
    bool evenOdd = true;              // fills of paths; triangles fill each their own
    std::vector<PathOp> path;
};

// The recorded drawing of a shape. Strokes take the line style standing when they are drawn;
// a fill gathers the path from beginFill to endFill (or the next beginFill). A rectangle or
// circle drawn with no fill standing is a hit area only.
class Graphics {
public:
    void clear();
    // A width below 0 or NaN draws no lines from here on.
    void lineStyle(double thickness = -1, std::uint32_t color = 0, double alpha = 1,
                   CapsStyle caps = CapsStyle::Round, JointStyle joints = JointStyle::Round, double miterLimit = 3);
    // Colours the current line style with a linear gradient (width, caps and joints stay).
    void lineGradientStyle(LinearGradient gradient);
    void beginFill(std::uint32_t color, double alpha = 1);
    void endFill();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void drawRect(double x, double y, double w, double h);
    void drawCircle(double x, double y, double r);
    // Every three vertices (or three indices into them) make one triangle, filled with the current fill.
    void drawTriangles(const std::vector<Point>& vertices, const std::vector<int>& indices = {});

    const std::vector<GraphicsItem>& items() const { return items_; }
    // Changes whenever the items do; a copy starts with its original's.
    std::uint64_t stamp() const { return stamp_; }
    std::optional<Rect> bounds() const { return bounds_; }
    // On a filled area or on a stroke.
    bool hitsFilled(Point p) const;

private:
    void include(Point p, double pad);
    void add(const PathOp& op);
    GraphicsItem* openStroke();
    GraphicsItem& push(GraphicsItem item);
    std::optional<Rect> bounds_;
    std::vector<GraphicsItem> items_;
    std::optional<LineStyle> line_;
    std::optional<FillStyle> fill_;
    int strokeItem_ = -1, fillItem_ = -1;  // the items that take the next segments
    Point pen_;
    std::uint64_t stamp_ = newStamp();
};

class Shape : public DisplayObject {
public:
    Graphics graphics;
    std::optional<Rect> contentBounds() const override { return graphics.bounds(); }
    bool hitContent(Point p) const override { return graphics.hitsFilled(p); }
};

}  // namespace tesk
