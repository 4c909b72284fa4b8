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

// The OKLab colour taken back through the matrices to linear-light sRGB, each component nominally 0..1
// (outside it when the colour lies outside sRGB).
struct LinearRgb {
    double r = 0, g = 0, b = 0;
};
LinearRgb FromOklab(const Oklab& color);

// The colour in 8-bit sRGB; one outside sRGB comes in as CSS Color 4 maps it: the chroma lowered at the
// same lightness and hue until clipping what is left changes it less than the eye tells.
Color ToSrgbColor(const Oklab& color);

inline double SquaredDistance(const Oklab& p, const Oklab& q) {
    const double dL = p.L - q.L, da = p.a - q.a, db = p.b - q.b;
    return dL * dL + da * da + db * db;
}

} // namespace model
