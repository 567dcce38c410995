#pragma once
// A sound recipe: a length and layers of tones, note rows and noise, read from text.
//
//   length 2.0                      seconds, required
//   loop                            the end must run into the start without a click
//   tone WAVE HZ[..HZ] at S for S vol V [attack S] [release S]
//   noise at S for S vol V [attack S] [release S]
//   notes WAVE tempo BPM vol V [at S] [release S] : C4 E4 G4*2 - A#3/2 ...
//
// WAVE is sine, square, triangle or saw. A note lasts one beat, `*N` N beats, `/N` 1/N beat;
// `-` is a rest. A word starting with `#` starts a comment.
#include <string>
#include <vector>

namespace tesk::soundgen {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Layer {
    Wave wave = Wave::Sine;
    double fromHz = 0, toHz = 0;
    double start = 0, duration = 0;
    double volume = 0;
    double attack = 0.005, release = 0.02;
};

struct Recipe {
    double length = 0;
    bool loop = false;
    std::vector<Layer> layers;  // note rows become one layer per note
};

// Throws std::runtime_error with "<source>:<line>: <what>".
Recipe parseRecipe(const std::string& text, const std::string& source);
double noteHz(const std::string& note);  // "A4" is 440; throws std::invalid_argument

}  // namespace tesk::soundgen
