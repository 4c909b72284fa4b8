// Fitting a colouring into the game's limit: the colours closest to the current ones whose code fits.
#pragma once

#include "model/nick_code.h"
#include "model/nick_text.h"
#include "model/oklab.h"
#include "model/style.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace model {

// The colours a fitted nickname may take, with their OKLab coordinates.
class Palette {
public:
    // The colours must be ones a code shows exactly: DefaultSymbolColor, and colours whose components are
    // each 17 d (d = 0..15), with codes that differ from each other.
    explicit Palette(std::vector<Color> colors);

    const std::vector<Color>& Colors() const { return m_colors; }
    const std::vector<Oklab>& Coordinates() const { return m_coordinates; }

    // The coordinates again, one array per axis, which the nearest-colour search walks faster.
    const std::vector<double>& Lightness() const { return m_lightness; }
    const std::vector<double>& GreenRed() const { return m_greenRed; }
    const std::vector<double>& BlueYellow() const { return m_blueYellow; }

private:
    std::vector<Color> m_colors;
    std::vector<Oklab> m_coordinates;
    std::vector<double> m_lightness, m_greenRed, m_blueYellow; // L, a and b
};

// What a code carries exactly: the 4,096 colours whose components are 17 d (d = 0..15), as "$RGB" shows
// them in the game, and DefaultSymbolColor, which "$g" (or no code at all) shows.
const Palette& CodePalette();

struct FittedColoring {
    // False when the code is over the limit and no colouring can fit it: the style codes and the text
    // alone are over the limit, or the palette lacks DefaultSymbolColor.
    bool possible = true;
    ColorArray colors{}; // the colours given, those of the text's symbols fitted
    double error = 0;    // the sum of squared OKLab distances from the colours before
};

// The length of the shortest code any colouring of the text can have: that of the default colour
// throughout (UTF-16 units).
std::size_t ShortestCodeLength(std::u16string_view text, StyleSet styles);

// Gives the text's symbols (its first 45 units, symbol k in colors[k]) the colouring with the least
// error among those whose code, as BuildNickCode writes it, is at most limit UTF-16 units, every colour
// from the palette; ties go to the shorter code.
// The error is the sum, over the symbols that are not a space " ", of the squared OKLab distance between
// the colour shown and the symbol's colour before; a surrogate pair counts once, in its first half's
// colour. Spaces and second halves take the colour in force, so the preview shows what the game will.
// A colouring whose code is within the limit already is given back as it is.
FittedColoring FitColoring(std::u16string_view text, const ColorArray& colors, StyleSet styles,
                           std::size_t limit = CodeLimit, const Palette& palette = CodePalette());

} // namespace model
