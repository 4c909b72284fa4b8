#include "model/look_spec.h"

#include "model/fills.h"
#include "model/oklab.h"

#include <algorithm>
#include <cmath>

namespace model {
namespace {

constexpr double Pi = 3.14159265358979323846;
// Below this chroma a colour is a grey, whose hue means nothing: it takes the other stop's.
constexpr double GreyChroma = 1e-6;

struct Oklch {
    double L = 0, C = 0, h = 0; // h in degrees, 0..360
};

Oklch ToOklch(const Oklab& lab) {
    const double hue = std::atan2(lab.b, lab.a) * 180 / Pi;
    return {lab.L, std::hypot(lab.a, lab.b), hue < 0 ? hue + 360 : hue};
}

Oklab FromOklch(const Oklch& lch) {
    const double radians = lch.h * Pi / 180;
    return {lch.L, lch.C * std::cos(radians), lch.C * std::sin(radians)};
}

double Lerp(double from, double to, double t) {
    return from + (to - from) * t;
}

// The hue at t, the shorter or the longer way round, as CSS Color 4 interpolates hues.
double MixHues(double from, double to, double t, bool longer) {
    const double turn = to - from;
    if (longer) {
        if (turn > 0 && turn < 180)
            from += 360;
        else if (turn > -180 && turn <= 0)
            to += 360;
    } else {
        if (turn > 180)
            from += 360;
        else if (turn < -180)
            to += 360;
    }
    return Lerp(from, to, t);
}

Color MixClassic(Color from, Color to, double t) {
    // As the gradient fill does: rounded down, but a t that lands on a whole component a hair short of
    // it (1 / 3 * 3) still reaches it.
    const auto component = [t](std::uint8_t a, std::uint8_t b) {
        const double exact = a + (b - a) * t;
        return static_cast<std::uint8_t>(std::floor(exact + 1e-9));
    };
    return MakeColor(component(RedOf(from), RedOf(to)), component(GreenOf(from), GreenOf(to)),
                     component(BlueOf(from), BlueOf(to)));
}

Color MixPerceptual(const Oklab& from, const Oklab& to, double t, Blend blend) {
    if (blend == Blend::Oklab)
        return ToSrgbColor({Lerp(from.L, to.L, t), Lerp(from.a, to.a, t), Lerp(from.b, to.b, t)});
    Oklch a = ToOklch(from), b = ToOklch(to);
    if (a.C < GreyChroma)
        a.h = b.h;
    if (b.C < GreyChroma)
        b.h = a.h;
    return ToSrgbColor(
        FromOklch({Lerp(a.L, b.L, t), Lerp(a.C, b.C, t), MixHues(a.h, b.h, t, blend == Blend::OklchLong)}));
}

// The stop pair around a position: the index of the stop at or before it (the last such, so that a
// hard edge shows the later colour at its position), clamped to leave a stop after it.
std::size_t PairBefore(const LookSpec& look, double position) {
    const auto after = std::upper_bound(look.stops.begin(), look.stops.end(), position,
                                        [](double p, const LookStop& stop) { return p < stop.position; });
    const std::size_t index =
        after == look.stops.begin() ? 0 : static_cast<std::size_t>(after - look.stops.begin()) - 1;
    return std::min(index, look.stops.size() - 2);
}

// x rounded down and to the nearest (a half to the even neighbour), taking an x a hair off a whole or a
// half (k / 3 * 3) as that whole or half.
double Snapped(double x) {
    const double halves = std::nearbyint(x * 2);
    return std::abs(x * 2 - halves) < 1e-9 ? halves / 2 : x;
}
int RoundedDown(double x) {
    return static_cast<int>(std::floor(Snapped(x)));
}
int RoundedToEven(double x) {
    return static_cast<int>(std::nearbyint(Snapped(x)));
}

} // namespace

LookSpec EvenLook(std::u16string name, const std::vector<Color>& colors, Blend blend) {
    LookSpec look{std::move(name), {}, blend};
    const std::size_t last = colors.size() > 1 ? colors.size() - 1 : 1;
    for (std::size_t k = 0; k < colors.size(); ++k)
        look.stops.push_back({colors[k], static_cast<double>(k) / static_cast<double>(last)});
    return look;
}

std::vector<Color> StopColors(const LookSpec& look) {
    std::vector<Color> colors;
    for (const LookStop& stop : look.stops)
        colors.push_back(stop.color);
    return colors;
}

Color MixColors(Color from, Color to, double t, Blend blend) {
    if (blend == Blend::Classic)
        return MixClassic(from, to, t);
    return MixPerceptual(ToOklab(from), ToOklab(to), t, blend);
}

Color LookColorAt(const LookSpec& look, double position) {
    if (look.stops.empty())
        return DefaultSymbolColor;
    if (look.stops.size() == 1)
        return look.stops.front().color;
    position = std::clamp(position, 0.0, 1.0);
    const std::size_t k = PairBefore(look, position);
    const LookStop& from = look.stops[k];
    const LookStop& to = look.stops[k + 1];
    if (position <= from.position)
        return from.color;
    if (position >= to.position)
        return to.color;
    return MixColors(from.color, to.color, (position - from.position) / (to.position - from.position),
                     look.blend);
}

std::vector<Color> SampleLook(const LookSpec& look, int count) {
    count = std::max(count, 2);
    std::vector<Color> colors;
    colors.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        colors.push_back(LookColorAt(look, static_cast<double>(k) / (count - 1)));
    return colors;
}

void PaintLook(ColorArray& colors, int length, const LookSpec& look) {
    if (look.stops.size() < 2)
        return;
    length = std::clamp(length, 0, MaxSymbols);
    for (std::size_t k = 0; k + 1 < look.stops.size(); ++k) {
        const LookStop& from = look.stops[k];
        const LookStop& to = look.stops[k + 1];
        const int first = RoundedDown(std::clamp(from.position, 0.0, 1.0) * length) + 1;
        const int last = std::max(first, RoundedToEven(std::clamp(to.position, 0.0, 1.0) * length));
        if (look.blend == Blend::Classic) {
            PaintRange(colors, PaintMode::Gradient, first, last, from.color, to.color);
            continue;
        }
        // Each stop's OKLab once, not once a symbol.
        const Oklab start = ToOklab(from.color), end = ToOklab(to.color);
        const int span = std::max(last - first, 1);
        for (int i = first; i <= std::min(last, MaxSymbols); ++i)
            colors[static_cast<std::size_t>(i - 1)] =
                MixPerceptual(start, end, static_cast<double>(i - first) / span, look.blend);
    }
}

} // namespace model
