#include "model/oklab.h"

#include <array>
#include <cmath>

namespace model {

double LinearLight(std::uint8_t component) {
    // 256 values, worked out once: the contrast of every symbol asks after each edit.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (std::size_t k = 0; k < values.size(); ++k) {
            const double c = static_cast<double>(k) / 255.0;
            values[k] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table[component];
}

Oklab ToOklab(Color color) {
    const double r = LinearLight(RedOf(color));
    const double g = LinearLight(GreenOf(color));
    const double b = LinearLight(BlueOf(color));
    // The cone responses, then their cube roots.
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

} // namespace model
