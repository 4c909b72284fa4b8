// Colours in OKLab, where equal distances look about equally different: what "looks closest" is measured in.
#pragma once

#include "model/color.h"

namespace model {

struct Oklab {
    double L = 0; // lightness, 0 (black) to 1 (white)
    double a = 0; // green (negative) to red (positive)
    double b = 0; // blue (negative) to yellow (positive)
};

// An sRGB component (0-255) decoded to linear light (0-1).
double LinearLight(std::uint8_t component);

// The colour's sRGB components decoded to linear light, then taken through the OKLab matrices.
Oklab ToOklab(Color color);

inline double SquaredDistance(const Oklab& p, const Oklab& q) {
    const double dL = p.L - q.L, da = p.a - q.a, db = p.b - q.b;
    return dL * dL + da * da + db * db;
}

} // namespace model
