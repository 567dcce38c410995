/*
 * Renders each layer into one shared buffer of doubles by adding its samples, so overlapping
 * layers mix and the sum may pass 1. toPcm limits that sum when it converts to 16 bits.
 * loopsCleanly works on the doubles, before that step.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tesk::soundgen {

namespace {

double waveAt(Wave wave, double phase, std::uint32_t& noise) {
    double f = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(2 * std::numbers::pi * f);
        case Wave::Square: return f < 0.5 ? 1 : -1;
        case Wave::Triangle: return f < 0.5 ? 4 * f - 1 : 3 - 4 * f;
        case Wave::Saw: return 2 * f - 1;
        case Wave::Noise:
            noise = noise * 1664525u + 1013904223u;  // fixed seed: the same recipe, the same file
            return static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1;
    }
    return 0;
}

// Linear ramps at both ends. Where they overlap the smaller gain wins: with duration 0.02, attack
// 0.01 and release 0.02, t = 0.005 gives min(0.5, 0.75) = 0.5.
double envelopeAt(const Layer& l, double t) {
    double gain = 1;
    if (l.attack > 0 && t < l.attack) gain = t / l.attack;
    double left = l.duration - t;
    if (l.release > 0 && left < l.release) gain = std::min(gain, left / l.release);
    return std::max(gain, 0.0);
}

}  // namespace

std::vector<double> render(const Recipe& recipe) {
    auto count = static_cast<std::size_t>(std::llround(recipe.length * SampleRate));
    std::vector<double> out(count, 0.0);
    // One noise state runs through all layers, so adding or reordering noise layers changes the
    // samples of later ones.
    std::uint32_t noise = 12345;
    for (const auto& l : recipe.layers) {
        // Rounding up starts at the first sample not before the layer's start. A negative start
        // begins at sample 0, already part way into the layer.
        auto first = static_cast<std::size_t>(std::max(0.0, std::ceil(l.start * SampleRate)));
        double phase = 0;
        for (std::size_t i = first; i < count; ++i) {
            double t = static_cast<double>(i) / SampleRate - l.start;
            if (t >= l.duration) break;
            // Exponential sweep: equal pitch steps in equal times.
            double hz = l.fromHz * std::pow(l.toHz / std::max(l.fromHz, 1e-9), l.duration > 0 ? t / l.duration : 0);
            out[i] += l.volume * envelopeAt(l, t) * waveAt(l.wave, phase, noise);
            // Adding up the phase keeps the wave continuous while hz changes. At 441 Hz each
            // sample adds 0.02 cycles.
            phase += hz / SampleRate;
        }
    }
    return out;
}

std::vector<std::int16_t> toPcm(const std::vector<double>& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0, 1.0) * 32000));
    return pcm;
}

bool loopsCleanly(const std::vector<double>& s) {
    if (s.size() < 2) return false;
    // The floor of 0.02 lets a quiet or flat ending pass with a small step.
    double largest = 0.02;
    std::size_t tail = std::min<std::size_t>(s.size() - 1, SampleRate / 100);
    for (std::size_t i = s.size() - tail; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    return std::abs(s.front() - s.back()) <= largest;
}

}  // namespace tesk::soundgen
