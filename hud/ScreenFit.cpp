/*
 * Works out the uniform scale and the visible band once in the constructor; plates() then tries
 * the fitting formulas and keeps their result only if both plates and the gauge frames stay on the
 * screen.
 */
#include "hud/ScreenFit.h"

#include <algorithm>
#include <cmath>

#include "core/tables/UiParam.h"

namespace tesk {

namespace {

constexpr double DesignW = 640, DesignH = 960;

bool usable(double v) { return std::isfinite(v) && v > 0; }

}  // namespace

ScreenFit::ScreenFit(double resolutionX, double resolutionY) {
    if (!usable(resolutionX) || !usable(resolutionY)) resolutionX = DesignW, resolutionY = DesignH;
    resolutionY_ = resolutionY;
    double a = std::abs(resolutionX / DesignW), b = std::abs(resolutionY / DesignH);
    ratio_ = a < b ? resolutionX / DesignW : resolutionY / DesignH;
    double g = fitHeight();
    // The spare height is halved and turned into design units: a 640 x 1136 screen has ratio 1 and
    // G 960, so T is 176 / 2 = 88.
    band_ = std::abs((g - resolutionY) / 2 * (DesignH / g));
}

PlatePlaces ScreenFit::formulas(bool iphone5, double baseH) const {
    double g = fitHeight(), r = ratio_, t = band_;
    double d = std::abs(DesignH - g);
    double plus = UiParam::UI_BASE_Y_PLUS;
    if ((baseH - plus) * r > d) {
        if (iphone5) return {-t, DesignH + t - (baseH + 2) * DesignH / (DesignH + t)};
        return {-d / 2, DesignH - baseH - d / 2};
    }
    if (r < 1) return {-t, DesignH + t - (baseH + plus) * r};
    return {-t, DesignH + t - (baseH + 2) * DesignH / (DesignH + t)};
}

PlatePlaces ScreenFit::plates(bool iphone5, double topH, double baseH, double lowestBelowBase) const {
    PlatePlaces p = formulas(iphone5, baseH);
    double top = -band_, bottom = DesignH + band_;
    // The gauge frames may reach lower than the plate itself, so the deeper of the two decides.
    double lowest = std::max(baseH, lowestBelowBase);
    bool fits = p.topY >= top && p.topY + topH <= bottom && p.baseY >= top && p.baseY + lowest <= bottom;
    if (fits) return p;
    // With T = 88 the visible range runs from -88 to 1048.
    return {top, bottom - lowest};
}

}  // namespace tesk
