#pragma once
// Which combo-chance game a battle offers: 1, 2 or 3 with equal chances, never the kind of the
// combo chance before it (`Global.G_COMOBO_NUMBER`, kept for the app's life, across stages).
namespace tesk {

class Random;

struct ComboChoice {
    // Draws the kind and keeps it as the last one offered.
    static int draw(Random& random);
};

}  // namespace tesk
