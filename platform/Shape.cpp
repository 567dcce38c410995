#include "platform/Shape.h"

namespace tesk {

void Graphics::clear() {
    bounds_.reset();
    areas_.clear();
    thickness_ = 0;
}

void Graphics::lineStyle(double thickness) { thickness_ = thickness; }

void Graphics::include(double x, double y) {
    double h = thickness_ / 2;
    uniteInto(bounds_, Rect{x - h, y - h, thickness_, thickness_});
}

void Graphics::moveTo(double x, double y) { include(x, y); }
void Graphics::lineTo(double x, double y) { include(x, y); }

void Graphics::drawRect(double x, double y, double w, double h) {
    uniteInto(bounds_, Rect{x, y, w, h});
    areas_.push_back({{x, y, w, h}, false});
}

void Graphics::drawCircle(double x, double y, double r) {
    uniteInto(bounds_, Rect{x - r, y - r, 2 * r, 2 * r});
    areas_.push_back({{x - r, y - r, 2 * r, 2 * r}, true});
}

bool Graphics::hitsFilled(Point p) const {
    for (auto& a : areas_) {
        if (!a.round) {
            if (a.box.contains(p)) return true;
            continue;
        }
        double r = a.box.width / 2, dx = p.x - a.box.x - r, dy = p.y - a.box.y - r;
        if (dx * dx + dy * dy <= r * r) return true;
    }
    return false;
}

}  // namespace tesk
