// The designer's state: the nickname record, the 45 symbol slots, the style flags and the preview labels.
#pragma once

#include "model/color.h"
#include "model/font_spec.h"
#include "model/utf16.h"

#include <array>
#include <cstdint>
#include <string>

namespace model {

constexpr int MaxSymbols = 45;

struct Nick {
    std::uint8_t SymbolCount = 0; // UTF-16 code units of the nickname, 0..45
    std::int16_t CursorX = 0;     // layout cursor, window pixels
    std::int16_t CursorY = 0;     // top of the preview line
};

// One symbol of the nickname: a measured record that is never drawn itself.
struct SymbolSlot {
    std::u16string glyph; // empty, or exactly one UTF-16 code unit
    FontSpec font;
    Color color = DefaultSymbolColor;
    std::int32_t left = 0;
    std::int32_t top = 0;
    // Extent of what is shown in its font: an empty glyph measures as one space, a pair's second half 0.
    std::int32_t width = 0;
    bool visible = false;
    // What the preview draws for the slot: its glyph, but the whole character on the first half of a
    // surrogate pair and nothing on the second.
    std::u16string shown;
};

struct StyleFlags {
    bool StyleNarrow = false;
    bool StyleWide = false;
    bool StyleTransparent = false;
    bool StyleBold = false;
    bool StyleItalic = false;
    bool StyleLink = false;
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
using SymbolArray = std::array<SymbolSlot, MaxSymbols>;
using LabelArray = std::array<LabelRecord, MaxSymbols>;

// Whether slot k (0-based) holds the second half of a surrogate pair whose first half slot k - 1 holds:
// the code writes it right after its first half, and the preview draws the two as one character.
inline bool IsSecondHalfOfPair(const SymbolArray& symbols, int k) {
    if (k <= 0 || k >= MaxSymbols)
        return false;
    const std::u16string& glyph = symbols[static_cast<std::size_t>(k)].glyph;
    const std::u16string& before = symbols[static_cast<std::size_t>(k - 1)].glyph;
    return glyph.size() == 1 && before.size() == 1 && IsLowSurrogate(glyph[0]) && IsHighSurrogate(before[0]);
}

} // namespace model
