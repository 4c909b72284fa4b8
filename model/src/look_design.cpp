#include "model/look_design.h"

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
std::size_t PairBefore(const LookDesign& look, double position) {
    const auto after = std::upper_bound(look.stops.begin(), look.stops.end(), position,
                                        [](double p, const LookStop& stop) { return p < stop.position; });
    const std::size_t index =
        after == look.stops.begin() ? 0 : static_cast<std::size_t>(after - look.stops.begin()) - 1;
    return std::min(index, look.stops.size() - 2);
}

bool EvenlySpaced(const LookDesign& look) {
    // Within half a ten-thousandth: a ready-made look that went through a link or a file is even still.
    constexpr double tolerance = 0.5 / LookPositionGrains + 1e-12;
    const double last = static_cast<double>(look.stops.size() - 1);
    for (std::size_t k = 0; k < look.stops.size(); ++k)
        if (std::abs(look.stops[k].position - static_cast<double>(k) / last) > tolerance)
            return false;
    return true;
}

// The gradient fill's segments, each from its stop's colour to the next's, painted in order as the
// gradient panel paints them when every stop is picked in turn.
void PaintAsTheGradientFill(ColorArray& colors, int length, const LookDesign& look) {
    const int segments = static_cast<int>(look.stops.size()) - 1;
    for (int k = 1; k <= segments; ++k)
        PaintRange(colors, PaintMode::Gradient, SegmentStart(segments, k, length),
                   SegmentEnd(segments, k, length), look.stops[static_cast<std::size_t>(k - 1)].color,
                   look.stops[static_cast<std::size_t>(k)].color);
}

} // namespace

LookDesign EvenLook(std::u16string name, const std::vector<Color>& colors, Blend blend) {
    LookDesign look{std::move(name), {}, blend};
    const std::size_t last = colors.size() > 1 ? colors.size() - 1 : 1;
    for (std::size_t k = 0; k < colors.size(); ++k)
        look.stops.push_back({colors[k], static_cast<double>(k) / static_cast<double>(last)});
    return look;
}

std::vector<Color> StopColors(const LookDesign& look) {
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

Color LookColorAt(const LookDesign& look, double position) {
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

std::vector<Color> SampleLook(const LookDesign& look, int count) {
    count = std::max(count, 2);
    std::vector<Color> colors;
    colors.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        colors.push_back(LookColorAt(look, static_cast<double>(k) / (count - 1)));
    return colors;
}

void PaintLook(ColorArray& colors, int length, const LookDesign& look) {
    if (look.stops.size() < 2)
        return;
    length = std::clamp(length, 0, MaxSymbols);
    if (look.blend == Blend::Classic && EvenlySpaced(look)) {
        PaintAsTheGradientFill(colors, length, look);
        return;
    }
    // Each stop's OKLab once, not once a symbol.
    std::vector<Oklab> stops;
    stops.reserve(look.stops.size());
    for (const LookStop& stop : look.stops)
        stops.push_back(ToOklab(stop.color));
    for (int i = 1; i <= length; ++i) {
        const double position = length > 1 ? static_cast<double>(i - 1) / (length - 1) : 0.0;
        const std::size_t k = PairBefore(look, position);
        const LookStop& from = look.stops[k];
        const LookStop& to = look.stops[k + 1];
        Color& color = colors[static_cast<std::size_t>(i - 1)];
        if (position <= from.position)
            color = from.color;
        else if (position >= to.position)
            color = to.color;
        else {
            const double t = (position - from.position) / (to.position - from.position);
            color = look.blend == Blend::Classic ? MixClassic(from.color, to.color, t)
                                                 : MixPerceptual(stops[k], stops[k + 1], t, look.blend);
        }
    }
}

LookDesign OnPositionGrains(LookDesign look) {
    for (LookStop& stop : look.stops)
        stop.position =
            std::round(std::clamp(stop.position, 0.0, 1.0) * LookPositionGrains) / LookPositionGrains;
    return look;
}

} // namespace model
