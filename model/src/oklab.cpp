/*
 * Converts between 8-bit sRGB colours and OKLab, and brings OKLab colours that sRGB cannot show
 * back into its range. On the way in, components become linear light through a table and then
 * OKLab. On the way out, FromOklab may give components outside 0 to 1, so ToSrgbColor clips them
 * or lowers the chroma before encoding to bytes.
 */
#include "model/oklab.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace model {
namespace {

// The step of OKLab distance the eye just tells apart, and how near the search for chroma comes to it.
constexpr double JustNoticeable = 0.02;
constexpr double ChromaPrecision = 0.0001;

// The slack absorbs rounding: 1 + 5e-10 counts as inside. An accepted colour can therefore lie a
// hair outside 0 to 1, and ToSrgbColor still clips it.
bool InGamut(const LinearRgb& rgb) {
    constexpr double slack = 1e-9;
    const auto inside = [](double c) { return c >= -slack && c <= 1 + slack; };
    return inside(rgb.r) && inside(rgb.g) && inside(rgb.b);
}

LinearRgb Clipped(const LinearRgb& rgb) {
    return {std::clamp(rgb.r, 0.0, 1.0), std::clamp(rgb.g, 0.0, 1.0), std::clamp(rgb.b, 0.0, 1.0)};
}

Oklab OklabOfLinear(const LinearRgb& rgb) {
    const double l = std::cbrt(0.4122214708 * rgb.r + 0.5363325363 * rgb.g + 0.0514459929 * rgb.b);
    const double m = std::cbrt(0.2119034982 * rgb.r + 0.6806995451 * rgb.g + 0.1073969566 * rgb.b);
    const double s = std::cbrt(0.0883024619 * rgb.r + 0.2817188376 * rgb.g + 0.6299787005 * rgb.b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

std::uint8_t Encoded(double linear) {
    // Negative input takes the straight segment, so pow gets no negative base. Linear 0.002 gives
    // 0.02584, times 255 is 6.59, stored as 7.
    const double c = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    // To the nearest, a half to the even neighbour.
    return static_cast<std::uint8_t>(std::nearbyint(std::clamp(c, 0.0, 1.0) * 255));
}

Color Encoded(const LinearRgb& rgb) {
    return MakeColor(Encoded(rgb.r), Encoded(rgb.g), Encoded(rgb.b));
}

// CSS Color 4's binary search for the chroma, at the colour's lightness and hue, whose clipped colour
// lies within a just noticeable step of it.
LinearRgb MappedIntoGamut(const Oklab& origin) {
    const double chroma = std::hypot(origin.a, origin.b);
    const auto withChroma = [&](double c) {
        // Scaling a and b by the same factor keeps the hue; the test avoids dividing by zero for a
        // grey.
        const double scale = chroma > 0 ? c / chroma : 0;
        return Oklab{origin.L, origin.a * scale, origin.b * scale};
    };
    const auto distance = [](const LinearRgb& clipped, const Oklab& current) {
        return std::sqrt(SquaredDistance(OklabOfLinear(clipped), current));
    };
    LinearRgb clipped = Clipped(FromOklab(origin));
    if (distance(clipped, origin) < JustNoticeable)
        return clipped;
    double low = 0, high = chroma;
    bool lowInGamut = true;
    // Each pass halves the interval: a chroma of 0.4 takes at most 12 passes to get below 0.0001.
    while (high - low > ChromaPrecision) {
        const double middle = (low + high) / 2;
        const Oklab current = withChroma(middle);
        const LinearRgb rgb = FromOklab(current);
        if (lowInGamut && InGamut(rgb)) {
            low = middle;
            continue;
        }
        clipped = Clipped(rgb);
        const double error = distance(clipped, current);
        if (error < JustNoticeable) {
            // Close enough under the threshold to stop: an error of 0.01995 leaves 0.00005.
            if (JustNoticeable - error < ChromaPrecision)
                return clipped;
            // From here low itself is out of gamut but clips unnoticeably, so higher chromas are
            // judged by their clipping error alone.
            lowInGamut = false;
            low = middle;
        } else {
            high = middle;
        }
    }
    // In-gamut passes leave clipped alone, so this is the last out-of-gamut try, or the clipped
    // origin if there was none.
    return clipped;
}

} // namespace

double LinearLight(std::uint8_t component) {
    // 256 values, worked out once: the contrast of every symbol asks after each edit.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (std::size_t k = 0; k < values.size(); ++k) {
            // Components up to 10 take the straight segment (10 / 255 is about 0.0392), those from
            // 11 on the power curve.
            const double c = static_cast<double>(k) / 255.0;
            values[k] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table[component];
}

Oklab ToOklab(Color color) {
    // The cone responses of the linear light, then their cube roots.
    return OklabOfLinear(
        {LinearLight(RedOf(color)), LinearLight(GreenOf(color)), LinearLight(BlueOf(color))});
}

// Undoes OklabOfLinear. Cubing keeps the sign, so a colour outside sRGB shows up as a component
// below 0 or above 1.
LinearRgb FromOklab(const Oklab& color) {
    const auto cube = [](double x) { return x * x * x; };
    const double l = cube(color.L + 0.3963377774 * color.a + 0.2158037573 * color.b);
    const double m = cube(color.L - 0.1055613458 * color.a - 0.0638541728 * color.b);
    const double s = cube(color.L - 0.0894841775 * color.a - 1.2914855480 * color.b);
    return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

Color ToSrgbColor(const Oklab& color) {
    // At either end of lightness a and b are ignored, so the chroma search sees lightness strictly
    // between 0 and 1.
    if (color.L >= 1)
        return MakeColor(255, 255, 255);
    if (color.L <= 0)
        return MakeColor(0, 0, 0);
    const LinearRgb rgb = FromOklab(color);
    return Encoded(InGamut(rgb) ? Clipped(rgb) : MappedIntoGamut(color));
}

} // namespace model
