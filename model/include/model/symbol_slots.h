// The nickname's 45 symbol slots and their limits, the colours they take and the preview's labels.
#pragma once

#include "model/color.h"
#include "model/font_spec.h"
#include "model/style.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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
using SlotArray = std::array<SymbolSlot, MaxSymbols>;
using LabelArray = std::array<LabelRecord, MaxSymbols>;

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
