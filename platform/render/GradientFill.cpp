#include "platform/render/GradientFill.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tesk {

namespace {

struct Stop {
    double at, r, g, b, a;  // straight colour, 0..1
};

double toLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double fromLinear(double c) { return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055; }

std::vector<Stop> stops(const LinearGradient& g, double alpha) {
    std::size_t n = std::min({g.colors.size(), g.alphas.size(), g.ratios.size()});
    std::vector<Stop> out;
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t c = g.colors[i];
        out.push_back({std::clamp(g.ratios[i] / 255.0, 0.0, 1.0), ((c >> 16) & 0xff) / 255.0,
                       ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0, std::clamp(g.alphas[i] * alpha, 0.0, 1.0)});
    }
    // Stops at one place keep the order they were given in.
    std::stable_sort(out.begin(), out.end(), [](const Stop& x, const Stop& y) { return x.at < y.at; });
    return out;
}

// Colour channels are 0..1 here.
std::uint32_t premultiplied(double r, double g, double b, double a) {
    auto byte = [](double v) { return static_cast<std::uint32_t>(std::min(v, 1.0) * 255 + 0.5); };
    return byte(a) << 24 | byte(r * a) << 16 | byte(g * a) << 8 | byte(b * a);
}

// Where a gradient position lands after the spread: 0..1.
double spread(double t, SpreadMethod how) {
    switch (how) {
    case SpreadMethod::Pad: return std::clamp(t, 0.0, 1.0);
    case SpreadMethod::Repeat: return t - std::floor(t);
    case SpreadMethod::Reflect: {
        double u = t - 2 * std::floor(t / 2);
        return u > 1 ? 2 - u : u;
    }
    }
    return 0;
}

}  // namespace

GradientRamp gradientRamp(const LinearGradient& gradient, double alpha) {
    GradientRamp ramp{};
    auto list = stops(gradient, alpha);
    if (list.empty()) return ramp;  // no stops: nothing shows
    bool linearLight = gradient.interpolation == InterpolationMethod::LinearRgb;
    if (linearLight)
        for (Stop& s : list) s.r = toLinear(s.r), s.g = toLinear(s.g), s.b = toLinear(s.b);
    auto shown = [&](double r, double g, double b, double a) {
        return linearLight ? premultiplied(fromLinear(r), fromLinear(g), fromLinear(b), a) : premultiplied(r, g, b, a);
    };
    std::size_t next = 0;  // the first stop past the entry
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        double t = double(i) / double(ramp.size() - 1);
        while (next < list.size() && list[next].at <= t) ++next;
        if (next == 0 || next == list.size()) {
            const Stop& s = list[next == 0 ? 0 : list.size() - 1];
            ramp[i] = shown(s.r, s.g, s.b, s.a);
            continue;
        }
        const Stop &from = list[next - 1], &to = list[next];
        double f = (t - from.at) / (to.at - from.at);  // to.at > t >= from.at
        ramp[i] = shown(from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f, from.b + (to.b - from.b) * f,
                        from.a + (to.a - from.a) * f);
    }
    return ramp;
}

void colourByGradient(BitmapData& picture, double left, double top, const LinearGradient& gradient, double alpha,
                      const Matrix& toDevice) {
    // A device pixel's centre, back in gradient space, gives its place t along the span: t is
    // affine in the pixel, so it steps by a constant along a row.
    Matrix box = gradient.box.inverted() ? gradient.box : Matrix{};
    auto back = (toDevice * box).inverted();
    if (!back) {  // squashed flat: the gradient shows nowhere
        std::fill(picture.pixels(), picture.pixels() + std::size_t(picture.width()) * std::size_t(picture.height()), 0u);
        return;
    }
    auto place = [&](double x, double y) { return (back->apply(Point{x, y}).x + GradientHalfSpan) / (2 * GradientHalfSpan); };
    double stepX = place(1, 0) - place(0, 0);
    GradientRamp ramp = gradientRamp(gradient, alpha);
    constexpr double Last = double(std::tuple_size_v<GradientRamp> - 1);
    bool pad = gradient.spread == SpreadMethod::Pad;

    int w = picture.width(), h = picture.height();
    std::uint32_t* pixels = picture.pixels();
    auto colour = [&](std::uint32_t& pixel, std::uint32_t sample) {
        std::uint32_t coverage = pixel >> 24;
        if (coverage == 255) {
            pixel = sample;
            return;
        }
        // round(channel * coverage / 255), exactly, for every channel
        auto scaled = [&](int shift) { return ((((sample >> shift) & 0xff) * coverage + 128) * 257 >> 16) << shift; };
        pixel = scaled(24) | scaled(16) | scaled(8) | scaled(0);
    };
    auto fixed = [](double v) { return std::int64_t(std::llround(std::clamp(v, -1e9, 1e9) * 65536)); };
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = pixels + std::ptrdiff_t(y) * w;
        double start = place(left + 0.5, top + y + 0.5);
        if (!pad) {
            for (int x = 0; x < w; ++x)
                if (row[x] >> 24) colour(row[x], ramp[std::size_t(spread(start + stepX * x, gradient.spread) * Last + 0.5)]);
            continue;
        }
        // Padded: the ramp's entry in 16.16 fixed point, stepping along the row, held at the ends.
        std::int64_t at = fixed(start * Last + 0.5), step = fixed(stepX * Last);
        for (int x = 0; x < w; ++x, at += step)
            if (row[x] >> 24) colour(row[x], ramp[std::size_t(std::clamp<std::int64_t>(at >> 16, 0, 255))]);
    }
}

}  // namespace tesk
