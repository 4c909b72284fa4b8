// How the preview lays a nickname out: a slot for each of its 45 UTF-16 units and the labels drawn for
// them, squeezed into the name bar.
#pragma once

#include "model/style.h"
#include "model/symbol_slots.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace model {

// Where the preview line starts and how wide it may grow before the steps are squeezed.
constexpr int PreviewLeft = 46;
constexpr int PreviewTop = 222;
constexpr float PreviewMaxWidth = 300.0f;

class NickLayout {
public:
    // Creates the 45 slots, each hidden, in the default colour and font.
    explicit NickLayout(const TextMeasurer& measurer);

    // Every slot hidden, in the default colour and font; the glyph it measured last stays.
    void ResetSlots();
    // Measures every slot again in its glyph and font, as the measurer measures them now (a font that
    // arrived late measures otherwise); the next Refresh lays them out.
    void Remeasure();
    // Lays the slots and labels out for the text (UTF-16, at most 45 units are used), the colour of
    // each slot and the styles.
    void Refresh(std::u16string_view text, const ColorArray& colors, StyleSet styles);

    // The units laid out, 0..45.
    int Length() const { return static_cast<int>(m_text.size()); }
    const SlotArray& Slots() const { return m_slots; }
    // Slot number i is 1..45.
    const SymbolSlot& Slot(int i) const { return m_slots[static_cast<std::size_t>(i - 1)]; }
    const LabelArray& DisplayLabels() const { return m_displayLabels; }
    const LabelArray& ShadowLabels() const { return m_shadowLabels; }
    // The left of the frame around symbol number i (its top is PreviewTop), also past the nickname's
    // end, where the symbol would stand; none for a number outside 1..45.
    std::optional<int> FrameLeft(int i) const;

private:
    SymbolSlot& SlotAt(int i) { return m_slots[static_cast<std::size_t>(i - 1)]; }
    FontSpec FontForStyles(StyleSet styles) const;
    void ResetSlot(int i);
    // Slot i's symbol from the text, the glyph drawn for it and the font the styles give.
    void DeriveSlotGlyph(int i, StyleSet styles);
    void PlaceSymbol(int i, std::int16_t left);
    void MirrorSymbol(int i, StyleSet styles);
    // What the slot's glyph measures in its font: a space's width where it has none, nothing for the
    // second half of a pair.
    int MeasuredWidth(const SymbolSlot& slot) const;
    // The slot's symbol, its glyph and its font; measured again only when one of them changed.
    void SetContent(SymbolSlot& slot, std::u16string unit, std::u16string glyph, const FontSpec& font);

    const TextMeasurer& m_measurer;
    std::u16string m_text;
    SlotArray m_slots;
    LabelArray m_displayLabels;
    LabelArray m_shadowLabels;
    std::array<std::int16_t, MaxSymbols> m_stepStarts{}; // where the layout's cursor stood at each slot
};

} // namespace model
