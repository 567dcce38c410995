#pragma once
// How the 640 x 960 design stage sits on the device screen, and where that puts the HUD's two
// plates. The stage is scaled uniformly to fit and centred, so a screen taller than 2:3 shows a
// band of T design units above and below the design area.
namespace tesk {

struct PlatePlaces {
    double topY;   // the top plate; what hangs from it follows
    double baseY;  // the bottom plate; the gauges hang from it
};

class ScreenFit {
public:
    // A screen size that is not a positive number falls back to the design size.
    ScreenFit(double resolutionX, double resolutionY);

    double ratio() const { return ratio_; }         // R: the smaller of width / 640 and height / 960
    double fitHeight() const { return ratio_ * 960; }  // G
    double band() const { return band_; }            // T

    // The plates of heights topH and baseH, with the lowest gauge frame ending `lowestBelowBase`
    // under the bottom plate's y. The fitting formulas place them; where those would leave a plate
    // or a frame partly off the screen, the plates go flush with its top and bottom edges instead.
    PlatePlaces plates(bool iphone5, double topH, double baseH, double lowestBelowBase) const;

private:
    PlatePlaces formulas(bool iphone5, double baseH) const;

    double resolutionY_;
    double ratio_;
    double band_;
};

}  // namespace tesk
