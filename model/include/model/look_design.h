// A look as data: colour stops anywhere along the nickname, and the way the colours between two stops mix.
#pragma once

#include "model/nick_text.h"

#include <cstddef>
#include <string>
#include <vector>

namespace model {

// How the colours between two stops mix.
enum class Blend {
    Classic,   // sRGB component by component: the gradient fill's own arithmetic
    Oklab,     // straight through OKLab, where equal steps look about equally far apart
    Oklch,     // lightness, chroma and hue, the shorter way round the hue
    OklchLong, // the same, the longer way round: a rainbow from two stops
};
inline constexpr int BlendCount = 4;

struct LookStop {
    Color color = DefaultSymbolColor;
    double position = 0; // 0: the first symbol, 1: the last

    bool operator==(const LookStop& other) const {
        return color == other.color && position == other.position;
    }
    bool operator!=(const LookStop& other) const { return !(*this == other); }
};

// Links and files keep a stop's position in ten-thousandths.
inline constexpr int LookPositionGrains = 10000;

inline constexpr std::size_t MinLookStops = 2;
inline constexpr std::size_t MaxLookStops = 10;

struct LookDesign {
    std::u16string name;
    std::vector<LookStop> stops; // MinLookStops..MaxLookStops, in the order of their positions
    Blend blend = Blend::Classic;

    bool operator==(const LookDesign& other) const {
        return name == other.name && stops == other.stops && blend == other.blend;
    }
    bool operator!=(const LookDesign& other) const { return !(*this == other); }
};

// The colours as stops evenly spaced from the first symbol to the last, as the gradient fill spaces them.
LookDesign EvenLook(std::u16string name, const std::vector<Color>& colors, Blend blend = Blend::Classic);

// The look with every stop's position on the nearest ten-thousandth, as a link or a file keeps it.
LookDesign OnPositionGrains(LookDesign look);

// The stops' colours, first to last.
std::vector<Color> StopColors(const LookDesign& look);

// The colour at t (0..1) of the way from one colour to another, as the blend mixes them; a colour the
// blend gives outside sRGB comes in with less chroma at its lightness and hue, then is rounded to 8 bits.
Color MixColors(Color from, Color to, double t, Blend blend);

// The look's colour at a position (0..1) along it: the mix of the stops on either side of it.
Color LookColorAt(const LookDesign& look, double position);

// count colours of the look (at least 2), evenly spaced from its start to its end: what a bar draws.
std::vector<Color> SampleLook(const LookDesign& look, int count);

// Colours the nickname of length symbols with the look: each symbol the look's colour at its place along
// it, the first symbol's place 0 and the last's 1 (see LookColorAt). Stops evenly spaced in the classic
// blend paint exactly as the gradient fill paints their colours, its segments and all. Slots past the
// nickname keep their colours; a pair is written in its first half's colour, as the code writes every pair.
void PaintLook(ColorArray& colors, int length, const LookDesign& look);

} // namespace model
