// How well a nickname reads on the game's dark panels: each symbol's contrast against the profile
// panel's name box, and the nearest colours that read well where it is too low.
#pragma once

#include "model/nick_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace model {

// The fill of the name box the profile panel shows the nickname in.
constexpr Color NameBoxColor = MakeColor(10, 11, 12);

// The least contrast a symbol needs to read well on the panel (WCAG 2's for large text and graphics).
constexpr double ReadableContrast = 3.0;

// WCAG 2's contrast ratio of two colours' relative luminances, from 1 (the same) to 21 (black on white).
double ContrastRatio(Color first, Color second);

// Whether the colour has at least ReadableContrast against the name box.
bool ReadableOnPanel(Color color);

// The numbers (1..45, as the single-symbol panel numbers them) of the text's symbols that are hard to read
// on the panel: every symbol but a space and a pair's second half (a pair is one character, in its first
// half's colour) whose colour, as the code shows it in the game, is below ReadableContrast. In the
// text's order; empty when all of it reads well.
std::vector<int> HardToReadSymbols(std::u16string_view text, const ColorArray& colors);

// The same symbols as the text shows them, in runs: each run the hard-to-read symbols that stand one
// after another in the text (a pair whole), in the text's order.
std::vector<std::u16string> HardToReadRuns(std::u16string_view text, const ColorArray& colors);

// The colours with each hard-to-read symbol's (and its pair's second half) replaced by the colour nearest
// to it in OKLab, among the 4,096 a code shows, that reads well; the others as they are. Symbols that
// share a colour code share the new colour, so the nickname's code never grows.
ColorArray BrightenedColors(std::u16string_view text, const ColorArray& colors);

} // namespace model
