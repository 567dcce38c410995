#pragma once
// The swipe trail: a tapering ribbon redrawn every frame from the pointer's last ten positions,
// widest and reddest at the finger, pointed at both ends.
#include <array>
#include <cstdint>
#include <deque>

#include "platform/Scope.h"
#include "platform/Shape.h"

namespace tesk {

class Gosenfu : public Shape {
public:
    static constexpr int MAX_POINT = 10;
    static constexpr double lineSize = 55;
    static constexpr std::array<std::uint32_t, 10> m_vColor = {0xFF3C00, 0xFF4D18, 0xFF5F31, 0xFF7149, 0xFF8362,
                                                               0xFF957A, 0xFFA793, 0xFFB9AB, 0xFFCBC4, 0xFFDDDD};

    // The drawing runs on `scope`'s per-frame handlers while a stroke is drawn.
    explicit Gosenfu(Scope& scope);

    // Starts drawing every frame; the point is not used (the pointer is sampled each frame).
    void startDraw(double x, double y);
    void reset();
    // When set, no new points are taken.
    bool moveFlag = false;

    // One frame of drawing with the given pointer position (in the trail's space).
    void drawFrame(Point pointer);
    const std::deque<Point>& points() const { return points_; }

private:
    bool skipped(Point previousMid) const;
    void styleSegment(double w, int c, const Point* prevMid, Point p, Point m, bool last);

    Scope& scope_;
    Callback frame_;
    std::deque<Point> points_;
};

}  // namespace tesk
