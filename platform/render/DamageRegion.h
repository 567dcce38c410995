#pragma once
// The device pixels to repaint: what changed between two frames' draw lists, as boxes that do
// not overlap. Boxes close together are merged, since each box costs a little on every entry
// painted across it. Internal to the renderer.
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/Geometry.h"

namespace tesk {

struct DrawEntry;

// Whole device pixels x0 .. x1 - 1, y0 .. y1 - 1.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    long long area() const { return (long long)(x1 - x0) * (y1 - y0); }
    bool operator==(const PixelBox&) const = default;
};

class DamageRegion {
public:
    // Two boxes become one when it would paint at most this many pixels that neither holds.
    static constexpr long long MergeSlack = 64 * 64;
    static constexpr std::size_t MaxBoxes = 64;

    // Nothing of a width x height frame.
    DamageRegion(int width, int height) : width_(width), height_(height) {}
    static DamageRegion wholeFrame(int width, int height);

    // What differs between the frame drawn from `before` and the one drawn from `now`: every
    // entry that came, went or changed, and every one that changed places with another.
    static DamageRegion between(const std::vector<DrawEntry>& before, const std::vector<DrawEntry>& now, int width,
                                int height);

    bool empty() const { return boxes_.empty(); }
    bool touches(const Rect& r) const;
    bool whole() const;
    const std::vector<PixelBox>& boxes() const { return boxes_; }
    long long area() const;

private:
    // The pixels `r` touches (the whole frame when it is none), cut to the frame.
    void add(const std::optional<Rect>& r);
    void merge();
    void mergeWithin(long long slack);
    int width_, height_;
    std::vector<PixelBox> boxes_;
};

}  // namespace tesk
