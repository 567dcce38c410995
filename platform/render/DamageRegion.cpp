#include "platform/render/DamageRegion.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>

#include "platform/render/DrawList.h"

namespace tesk {

namespace {

bool overlap(const PixelBox& a, const PixelBox& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

PixelBox united(const PixelBox& a, const PixelBox& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// The pixels a merge of the two would paint that neither holds.
long long waste(const PixelBox& a, const PixelBox& b) {
    PixelBox both{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    long long shared = overlap(a, b) ? both.area() : 0;
    return united(a, b).area() - (a.area() + b.area() - shared);
}

// Positions in `order` that are not on one longest rising run: the entries that changed
// places with others.
std::vector<bool> outOfOrder(const std::vector<std::size_t>& order) {
    // Patience sorting, keeping for each length the position ending the best run so far.
    std::vector<std::size_t> tails, before(order.size(), std::numeric_limits<std::size_t>::max());
    for (std::size_t i = 0; i < order.size(); ++i) {
        auto at = std::lower_bound(tails.begin(), tails.end(), order[i],
                                   [&](std::size_t t, std::size_t value) { return order[t] < value; });
        if (at != tails.begin()) before[i] = *(at - 1);
        if (at == tails.end()) tails.push_back(i);
        else *at = i;
    }
    std::vector<bool> out(order.size(), true);
    for (std::size_t i = tails.empty() ? before.size() : tails.back(); i < order.size(); i = before[i]) out[i] = false;
    return out;
}

}  // namespace

DamageRegion DamageRegion::between(const std::vector<DrawEntry>& before, const std::vector<DrawEntry>& now, int width,
                                   int height) {
    DamageRegion damage(width, height);
    std::unordered_map<const DisplayObject*, std::size_t> earlier;
    for (std::size_t i = 0; i < before.size(); ++i) earlier.emplace(before[i].node, i);
    std::vector<bool> kept(before.size(), false);
    std::vector<std::size_t> keptNow, keptOrder;  // entries drawn the same, and where they stood before
    for (std::size_t i = 0; i < now.size(); ++i) {
        auto found = earlier.find(now[i].node);
        if (found != earlier.end() && !kept[found->second] && sameDrawing(before[found->second], now[i])) {
            kept[found->second] = true;
            keptNow.push_back(i);
            keptOrder.push_back(found->second);
        } else {
            damage.add(now[i].reach);
        }
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!kept[i]) damage.add(before[i].reach);
    // Where two entries that overlap swapped places, the one on top changed: repainting every
    // entry off the longest run that kept its order covers every such pair.
    std::vector<bool> moved = outOfOrder(keptOrder);
    for (std::size_t k = 0; k < keptNow.size(); ++k)
        if (moved[k]) damage.add(now[keptNow[k]].reach);
    damage.merge();
    return damage;
}

DamageRegion DamageRegion::wholeFrame(int width, int height) {
    DamageRegion damage(width, height);
    damage.add(std::nullopt);
    return damage;
}

void DamageRegion::add(const std::optional<Rect>& r) {
    if (width_ <= 0 || height_ <= 0) return;
    PixelBox box{0, 0, width_, height_};
    if (r) {
        auto cut = [](double v, int limit) { return int(std::clamp(v, 0.0, double(limit))); };
        if (!(r->width > 0 && r->height > 0)) return;  // NaN too
        box = {cut(std::floor(r->x), width_), cut(std::floor(r->y), height_), cut(std::ceil(r->right()), width_),
               cut(std::ceil(r->bottom()), height_)};
        if (box.x1 <= box.x0 || box.y1 <= box.y0) return;
    }
    boxes_.push_back(box);
    if (boxes_.size() > 16 * MaxBoxes) merge();  // many small changes: keep the merging cheap
}

bool DamageRegion::touches(const Rect& r) const {
    return std::any_of(boxes_.begin(), boxes_.end(), [&](const PixelBox& b) {
        return r.x < b.x1 && b.x0 < r.right() && r.y < b.y1 && b.y0 < r.bottom();
    });
}

bool DamageRegion::whole() const { return boxes_.size() == 1 && boxes_[0] == PixelBox{0, 0, width_, height_}; }

long long DamageRegion::area() const {
    long long sum = 0;
    for (auto& b : boxes_) sum += b.area();
    return sum;
}

void DamageRegion::merge() {
    // Boxes close enough to be worth one are merged; what overlaps is then cut into boxes that
    // do not. With too many left, again with more waste allowed.
    std::vector<PixelBox> given = std::move(boxes_);
    for (long long slack = MergeSlack;; slack *= 4) {
        boxes_ = given;
        mergeWithin(slack);
        pixman_region32_t region;
        pixman_region32_init(&region);
        for (const PixelBox& b : boxes_)
            pixman_region32_union_rect(&region, &region, b.x0, b.y0, unsigned(b.x1 - b.x0), unsigned(b.y1 - b.y0));
        int n = 0;
        const pixman_box32_t* cut = pixman_region32_rectangles(&region, &n);
        boxes_.clear();
        for (int i = 0; i < n; ++i) boxes_.push_back({cut[i].x1, cut[i].y1, cut[i].x2, cut[i].y2});
        pixman_region32_fini(&region);
        if (boxes_.size() <= MaxBoxes) return;
    }
}

void DamageRegion::mergeWithin(long long slack) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes_.size(); ++i)
            for (std::size_t j = i + 1; j < boxes_.size();) {
                if (waste(boxes_[i], boxes_[j]) <= slack) {
                    boxes_[i] = united(boxes_[i], boxes_[j]);
                    boxes_[j] = boxes_.back();
                    boxes_.pop_back();
                    merged = true;
                } else {
                    ++j;
                }
            }
    }
}

}  // namespace tesk
