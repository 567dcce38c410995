#pragma once
// "Show all" fitting: content scaled uniformly to fit inside a box and centred in it.
#include <algorithm>

#include "platform/Geometry.h"

namespace tesk {

struct Fit {
    double scale = 1, offsetX = 0, offsetY = 0;

    static Fit showAll(double contentW, double contentH, double boxW, double boxH) {
        if (contentW <= 0 || contentH <= 0 || boxW <= 0 || boxH <= 0) return {};
        double s = std::min(boxW / contentW, boxH / contentH);
        return {s, (boxW - contentW * s) / 2, (boxH - contentH * s) / 2};
    }
    Matrix toBox() const { return {scale, 0, 0, scale, offsetX, offsetY}; }
    Point toBox(Point content) const { return {content.x * scale + offsetX, content.y * scale + offsetY}; }
    Point toContent(Point box) const { return {(box.x - offsetX) / scale, (box.y - offsetY) / scale}; }
};

}  // namespace tesk
