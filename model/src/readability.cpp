#include "model/readability.h"

#include "model/fit.h"
#include "model/oklab.h"
#include "model/utf16.h"

#include <algorithm>
#include <limits>

namespace model {
namespace {

double RelativeLuminance(Color color) {
    return 0.2126 * LinearLight(RedOf(color)) + 0.7152 * LinearLight(GreenOf(color)) +
           0.0722 * LinearLight(BlueOf(color));
}

// What the game shows for a symbol of that colour: the default colour as it is ("$g", or no code at
// all), any other as its three-digit code.
Color ShownColor(Color color) {
    return color == DefaultSymbolColor ? color : CodeColor(color);
}

bool HardToRead(std::u16string_view text, const ColorArray& colors, std::size_t k) {
    return text[k] != u' ' && !EndsPair(text, k) && !ReadableOnPanel(ShownColor(colors[k]));
}

// The colour nearest to this one among the code's colours that read well on the panel.
Color NearestReadable(Color color) {
    static const std::vector<std::size_t> readable = [] {
        std::vector<std::size_t> indexes;
        const std::vector<Color>& colors = CodePalette().Colors();
        for (std::size_t k = 0; k < colors.size(); ++k)
            if (colors[k] != DefaultSymbolColor && ReadableOnPanel(colors[k]))
                indexes.push_back(k);
        return indexes;
    }();
    const Palette& palette = CodePalette();
    const Oklab from = ToOklab(color);
    double nearest = std::numeric_limits<double>::infinity();
    std::size_t best = readable.front();
    for (std::size_t k : readable) {
        const double distance = SquaredDistance(from, palette.Coordinates()[k]);
        if (distance < nearest) {
            nearest = distance;
            best = k;
        }
    }
    return palette.Colors()[best];
}

} // namespace

double ContrastRatio(Color first, Color second) {
    const double a = RelativeLuminance(first), b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool ReadableOnPanel(Color color) {
    return ContrastRatio(color, NameBoxColor) >= ReadableContrast;
}

std::vector<int> HardToReadSymbols(std::u16string_view text, const ColorArray& colors) {
    text = SlottedText(text);
    std::vector<int> numbers;
    for (std::size_t k = 0; k < text.size(); ++k)
        if (HardToRead(text, colors, k))
            numbers.push_back(static_cast<int>(k) + 1);
    return numbers;
}

std::vector<std::u16string> HardToReadRuns(std::u16string_view text, const ColorArray& colors) {
    text = SlottedText(text);
    std::vector<std::u16string> runs;
    bool inRun = false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (EndsPair(text, k))
            continue; // its first half took it
        const bool hard = HardToRead(text, colors, k);
        if (hard && !inRun)
            runs.emplace_back();
        if (hard)
            runs.back() += text.substr(k, StartsPair(text, k) ? 2 : 1);
        inRun = hard;
    }
    return runs;
}

ColorArray BrightenedColors(std::u16string_view text, const ColorArray& colors) {
    text = SlottedText(text);
    ColorArray brightened = colors;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (!HardToRead(text, colors, k))
            continue;
        // From the colour the code shows, so that every symbol of one code takes the same new colour.
        brightened[k] = NearestReadable(ShownColor(colors[k]));
        if (StartsPair(text, k))
            brightened[k + 1] = brightened[k];
    }
    return brightened;
}

} // namespace model
