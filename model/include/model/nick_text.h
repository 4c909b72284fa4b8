// The text of a design and the colour of each of its symbols: at most 45 of them, each its slot.
#pragma once

#include "model/color.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace model {

constexpr int MaxSymbols = 45;

// Slot k of the designer (1..45) is element k - 1.
using ColorArray = std::array<Color, MaxSymbols>;

// The part of a text that has slots: its first 45 units.
inline std::u16string_view SlottedText(std::u16string_view text) {
    return text.substr(0, std::min<std::size_t>(text.size(), MaxSymbols));
}

// Every slot in the default colour.
inline ColorArray DefaultColors() {
    ColorArray colors;
    colors.fill(DefaultSymbolColor);
    return colors;
}

} // namespace model
