/*
 * Parses recipe text into layers, one line at a time. The first word of a line picks the handler:
 * toneLine builds one layer, while notesLine appends one per sounding note, with pitches from
 * noteHz. The helpers throw std::invalid_argument with only the reason, and parseRecipe catches it
 * and rethrows std::runtime_error with the source and line number in front. The first bad line
 * therefore ends the parse.
 */
#include "Recipe.h"

#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace tesk::soundgen {

namespace {

Wave waveOf(const std::string& name) {
    static const std::map<std::string, Wave> waves = {
        {"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw}};
    auto it = waves.find(name);
    if (it == waves.end()) throw std::invalid_argument("unknown wave \"" + name + "\"");
    return it->second;
}

double number(const std::string& word) {
    std::size_t used = 0;
    double v = 0;
    try {
        v = std::stod(word, &used);
    } catch (const std::exception&) {
        // stod throws std::out_of_range for a word like "1e999". Handling it here turns it into
        // the std::invalid_argument that parseRecipe catches.
        used = 0;
    }
    // stod stops at the first character it cannot use: "12x" leaves used at 2 of 3 and is refused.
    // It also accepts "inf" and "nan", which isfinite turns away.
    if (used != word.size() || !std::isfinite(v)) throw std::invalid_argument("\"" + word + "\" is not a number");
    return v;
}

// Reads "key value" pairs after the fixed words of a line.
std::map<std::string, std::string> options(std::istringstream& in) {
    // Stops after a ":" so that notesLine can go on reading notes from the same stream. When a key
    // is repeated, the last value wins.
    std::map<std::string, std::string> out;
    std::string key, value;
    while (in >> key) {
        if (key == ":") break;
        if (!(in >> value)) throw std::invalid_argument("\"" + key + "\" needs a value");
        out[key] = value;
    }
    return out;
}

// A fallback of nullopt marks the option as required.
double option(const std::map<std::string, std::string>& opts, const std::string& key, std::optional<double> fallback) {
    auto it = opts.find(key);
    if (it != opts.end()) return number(it->second);
    if (!fallback) throw std::invalid_argument("\"" + key + "\" is missing");
    return *fallback;
}

// Without this check a misspelled optional key, such as "atack", would go unnoticed and the
// default would be used.
void checkKeys(const std::map<std::string, std::string>& opts, std::initializer_list<const char*> allowed) {
    for (const auto& [key, value] : opts) {
        bool ok = false;
        for (const char* a : allowed) ok = ok || key == a;
        if (!ok) throw std::invalid_argument("unknown option \"" + key + "\"");
    }
}

// Uses the layer's present values as fallbacks, so the defaults in Layer hold unless the line
// overrides them.
void envelope(Layer& layer, const std::map<std::string, std::string>& opts) {
    layer.attack = option(opts, "attack", layer.attack);
    layer.release = option(opts, "release", layer.release);
}

// A noise line has no wave or frequency words: its options follow at once, and both frequencies
// stay 0.
Layer toneLine(std::istringstream& in, bool noise) {
    Layer layer;
    if (noise) {
        layer.wave = Wave::Noise;
    } else {
        std::string wave, hz;
        in >> wave >> hz;
        layer.wave = waveOf(wave);
        // "220..880" splits into 220 and 880. A single "440" sets both ends to 440, which makes
        // the sweep constant.
        auto dots = hz.find("..");
        layer.fromHz = number(hz.substr(0, dots));
        layer.toHz = dots == std::string::npos ? layer.fromHz : number(hz.substr(dots + 2));
        if (layer.fromHz <= 0 || layer.toHz <= 0) throw std::invalid_argument("a frequency must be above 0");
    }
    auto opts = options(in);
    checkKeys(opts, {"at", "for", "vol", "attack", "release"});
    layer.start = option(opts, "at", 0.0);
    layer.duration = option(opts, "for", std::nullopt);
    layer.volume = option(opts, "vol", std::nullopt);
    envelope(layer, opts);
    return layer;
}

void notesLine(std::istringstream& in, std::vector<Layer>& layers) {
    std::string wave;
    in >> wave;
    Layer base;
    base.wave = waveOf(wave);
    auto opts = options(in);
    // "attack" is not accepted here, so envelope() leaves notes with the default attack from
    // Layer.
    checkKeys(opts, {"tempo", "vol", "at", "release"});
    // Seconds per beat: tempo 120 gives 0.5 s, so "C4*2" lasts 1 s and "A#3/2" lasts 0.25 s.
    double beat = 60.0 / option(opts, "tempo", std::nullopt);
    if (!(beat > 0)) throw std::invalid_argument("the tempo must be above 0");
    base.volume = option(opts, "vol", std::nullopt);
    envelope(base, opts);
    double t = option(opts, "at", 0.0);
    std::string note;
    while (in >> note) {
        double beats = 1;
        auto mark = note.find_first_of("*/");
        if (mark != std::string::npos) {
            double n = number(note.substr(mark + 1));
            if (!(n > 0)) throw std::invalid_argument("a note length must be above 0");
            beats = note[mark] == '*' ? n : 1 / n;
            note = note.substr(0, mark);
        }
        // A rest adds no layer but still moves t forward below, and it takes a length like a note:
        // "-*2" is two beats of silence.
        if (note != "-") {
            Layer layer = base;
            layer.fromHz = layer.toHz = noteHz(note);
            layer.start = t;
            layer.duration = beats * beat;
            layers.push_back(layer);
        }
        t += beats * beat;
    }
}

}  // namespace

// Steps are semitones from the A of the same octave, so C is -9 and B is +2. C4 gives 440 *
// 2^(-9/12), about 261.6 Hz, and A3 gives 440 * 2^(-12/12) = 220 Hz.
double noteHz(const std::string& note) {
    static const std::map<char, int> steps = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                              {'G', -2}, {'A', 0},  {'B', 2}};
    if (note.size() < 2 || !steps.count(note[0])) throw std::invalid_argument("bad note \"" + note + "\"");
    int semitone = steps.at(note[0]);
    std::size_t i = 1;
    if (note[i] == '#' || note[i] == 'b') {
        semitone += note[i] == '#' ? 1 : -1;
        ++i;
    }
    // Exactly one octave digit must remain. The length test has to come first: for "A#", i is
    // already past the last character.
    if (i + 1 != note.size() || note[i] < '0' || note[i] > '8') throw std::invalid_argument("bad note \"" + note + "\"");
    int octave = note[i] - '0';
    return 440.0 * std::pow(2.0, (semitone + 12 * (octave - 4)) / 12.0);
}

Recipe parseRecipe(const std::string& text, const std::string& source) {
    Recipe recipe;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        // A comment starts with a word beginning with '#' (a sharp note, "F#4", is no comment).
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
                line.erase(i);
                break;
            }
        // Reading by words skips spaces, tabs and a trailing "\r", so a line with nothing else
        // counts as blank.
        std::istringstream in(line);
        std::string word;
        if (!(in >> word)) continue;
        try {
            if (word == "length") {
                std::string v;
                in >> v;
                recipe.length = number(v);
                if (!(recipe.length > 0) || recipe.length > 120) throw std::invalid_argument("the length must be 0 to 120 s");
            } else if (word == "loop") {
                recipe.loop = true;
            } else if (word == "tone" || word == "noise") {
                recipe.layers.push_back(toneLine(in, word == "noise"));
            } else if (word == "notes") {
                notesLine(in, recipe.layers);
            } else {
                throw std::invalid_argument("unknown line \"" + word + "\"");
            }
        } catch (const std::invalid_argument& e) {
            throw std::runtime_error(source + ":" + std::to_string(lineNo) + ": " + e.what());
        }
    }
    // Length starts at 0 and a length line must set it above 0, so 0 here means there was no such
    // line.
    if (recipe.length <= 0) throw std::runtime_error(source + ": no length");
    if (recipe.layers.empty()) throw std::runtime_error(source + ": no tone, noise or notes");
    return recipe;
}

}  // namespace tesk::soundgen
