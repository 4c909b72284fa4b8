// The preview's 45 symbol slots and the labels it draws from them.
#pragma once

#include "model/font_spec.h"
#include "model/nick_text.h"

#include <array>
#include <cstdint>
#include <string>

namespace model {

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

using SlotArray = std::array<SymbolSlot, MaxSymbols>;
using LabelArray = std::array<LabelRecord, MaxSymbols>;

} // namespace model
