// The nickname's 45 symbol slots and their limits, the colours they take and the preview's labels.
#pragma once

#include "model/color.h"
#include "model/font_spec.h"
#include "model/style.h"
#include "model/utf16.h"

#include <array>
#include <cstdint>
#include <string>

namespace model {

constexpr int MaxSymbols = 45;

// The slot of one symbol of the nickname: a measured record that is never drawn itself.
struct SymbolSlot {
    std::u16string unit; // the symbol: empty, or exactly one UTF-16 code unit
    FontSpec font;
    Color color = DefaultSymbolColor;
    std::int32_t left = 0;
    std::int32_t top = 0;
    // Extent of the glyph in its font: an empty slot measures as one space, a pair's second half 0.
    std::int32_t width = 0;
    bool visible = false;
    // What the preview draws for the slot: its unit, but the whole character on the first half of a
    // surrogate pair and nothing on the second.
    std::u16string glyph;
};

// What one preview label shows and where; the window paints these records.
struct LabelRecord {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 13;
    std::u16string caption = u"A";
    FontSpec font;
    Color color = 0; // black
    bool visible = false;

    bool operator==(const LabelRecord& other) const {
        return left == other.left && top == other.top && width == other.width && caption == other.caption &&
               font == other.font && color == other.color && visible == other.visible;
    }
    bool operator!=(const LabelRecord& other) const { return !(*this == other); }
};

// Slot k of the designer (1..45) is element k - 1.
using ColorArray = std::array<Color, MaxSymbols>;
using SymbolArray = std::array<SymbolSlot, MaxSymbols>;
using LabelArray = std::array<LabelRecord, MaxSymbols>;

// Every slot in the default colour.
inline ColorArray DefaultColors() {
    ColorArray colors;
    colors.fill(DefaultSymbolColor);
    return colors;
}

// Whether slot k (0-based) holds the second half of a surrogate pair whose first half slot k - 1 holds:
// the code writes it right after its first half, and the preview draws the two as one character.
inline bool IsSecondHalfOfPair(const SymbolArray& symbols, int k) {
    if (k <= 0 || k >= MaxSymbols)
        return false;
    const std::u16string& unit = symbols[static_cast<std::size_t>(k)].unit;
    const std::u16string& before = symbols[static_cast<std::size_t>(k - 1)].unit;
    return unit.size() == 1 && before.size() == 1 && IsLowSurrogate(unit[0]) && IsHighSurrogate(before[0]);
}

} // namespace model
