#pragma once
// A node with vector content drawn by code.
#include <optional>
#include <vector>

#include "platform/DisplayObject.h"

namespace tesk {

// The recorded drawing of a shape; bounds grow with every path point (and stroke width).
class Graphics {
public:
    void clear();
    void lineStyle(double thickness);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void drawRect(double x, double y, double w, double h);
    void drawCircle(double x, double y, double r);
    std::optional<Rect> bounds() const { return bounds_; }
    // Filled areas (rectangles and circles), for hit tests.
    bool hitsFilled(Point p) const;

private:
    void include(double x, double y);
    struct Area {
        Rect box;
        bool round;
    };
    std::optional<Rect> bounds_;
    std::vector<Area> areas_;
    double thickness_ = 0;
};

class Shape : public DisplayObject {
public:
    Graphics graphics;
    std::optional<Rect> contentBounds() const override { return graphics.bounds(); }
    bool hitContent(Point p) const override { return graphics.hitsFilled(p); }
};

}  // namespace tesk
