#include "model/nick_layout.h"

#include "model/utf16.h"

#include <algorithm>
#include <cmath>

namespace model {
namespace {

// The layout's cursor is a 16-bit field: a step past its range keeps the low 16 bits.
std::int16_t WrapToInt16(long long value) {
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>(static_cast<unsigned long long>(value) & 0xFFFFu));
}

} // namespace

NickLayout::NickLayout(const TextMeasurer& measurer) : m_measurer(measurer) {
    for (int i = 1; i <= MaxSymbols; ++i) {
        SlotAt(i).width = MeasuredWidth(SlotAt(i));
        ResetSlot(i);
    }
}

void NickLayout::SetContent(SymbolSlot& slot, std::u16string unit, std::u16string glyph,
                            const FontSpec& font) {
    if (slot.unit == unit && slot.glyph == glyph && slot.font == font)
        return;
    slot.unit = std::move(unit);
    slot.glyph = std::move(glyph);
    slot.font = font;
    slot.width = MeasuredWidth(slot);
}

int NickLayout::MeasuredWidth(const SymbolSlot& slot) const {
    const bool secondHalf = slot.glyph.empty() && !slot.unit.empty();
    if (secondHalf)
        return 0;
    return m_measurer.TextWidth(slot.glyph.empty() ? std::u16string_view(u" ") : slot.glyph, slot.font);
}

void NickLayout::Remeasure() {
    for (SymbolSlot& slot : m_slots)
        slot.width = MeasuredWidth(slot);
}

void NickLayout::ResetSlots() {
    for (int i = 1; i <= MaxSymbols; ++i)
        ResetSlot(i);
}

void NickLayout::ResetSlot(int i) {
    SymbolSlot& slot = SlotAt(i);
    slot.visible = false;
    slot.color = DefaultSymbolColor;
    SetContent(slot, slot.unit, slot.glyph, FontSpec{});
}

FontSpec NickLayout::FontForStyles(StyleSet styles) const {
    FontSpec font;
    if (styles.Has(Style::Narrow) && !styles.Has(Style::Bold) && !styles.Has(Style::Wide))
        font.face = FontFace::ArialNarrow;
    if (styles.Has(Style::Wide))
        font.face = FontFace::LucidaSansUnicode;
    font.bold = styles.Has(Style::Bold) || styles.Has(Style::Wide);
    font.italic = styles.Has(Style::Italic);
    font.underline = styles.Has(Style::Link);
    return font;
}

void NickLayout::DeriveSlotGlyph(int i, StyleSet styles) {
    // A pair is one character: its first half shows and measures it whole, its second half nothing.
    const std::size_t unit = static_cast<std::size_t>(i - 1);
    std::u16string glyph;
    if (StartsPair(m_text, unit))
        glyph = m_text.substr(unit, 2);
    else if (!EndsPair(m_text, unit))
        glyph = m_text.substr(unit, 1);
    SetContent(SlotAt(i), m_text.substr(unit, 1), std::move(glyph), FontForStyles(styles));
}

void NickLayout::PlaceSymbol(int i, std::int16_t left) {
    SymbolSlot& slot = SlotAt(i);
    slot.visible = i <= Length();
    // A slot past the text keeps the glyph, width and place it last had, hidden: the selection frame of
    // a number past the end stands where that glyph stood, as the window has always shown it. What is
    // drawn and the code never read these slots, and a snapshot holds none of it.
    if (!slot.visible)
        return;
    slot.left = left;
    slot.top = PreviewTop;
}

void NickLayout::MirrorSymbol(int i, StyleSet styles) {
    const SymbolSlot& slot = Slot(i);
    // Labels size themselves to the same caption and font as the slot; italic gets room for its slant.
    const std::int32_t labelWidth = slot.width + (styles.Has(Style::Italic) ? 5 : 0);
    const std::size_t k = static_cast<std::size_t>(i - 1);

    LabelRecord& display = m_displayLabels[k];
    display.left = slot.left;
    display.top = slot.top;
    display.font = slot.font;
    display.color = slot.color;
    display.caption = slot.glyph;
    display.width = labelWidth;
    display.visible = slot.visible;

    LabelRecord& shadow = m_shadowLabels[k];
    shadow.left = slot.left + 1;
    shadow.top = slot.top + 1;
    shadow.font = slot.font; // shadows stay black
    shadow.caption = slot.glyph;
    shadow.width = labelWidth;
    shadow.visible = !(styles.Has(Style::Transparent) || styles.Has(Style::Wide)) && slot.visible;
}

void NickLayout::Refresh(std::u16string_view text, const ColorArray& colors, StyleSet styles) {
    m_text.assign(SlottedText(text));
    for (int i = 1; i <= MaxSymbols; ++i)
        SlotAt(i).color = colors[static_cast<std::size_t>(i - 1)];

    // Measure the shown slots in their new glyphs and fonts before totalling, so that a change which
    // widens the glyphs is squeezed into the name bar in this same refresh.
    float total = 0.0f;
    for (int i = 1; i <= Length(); ++i) {
        DeriveSlotGlyph(i, styles);
        total += static_cast<float>(Slot(i).width);
    }
    const float scale = total > PreviewMaxWidth ? PreviewMaxWidth / total : 1.0f;

    std::int16_t cursor = PreviewLeft;
    for (int i = 1; i <= MaxSymbols; ++i) {
        m_stepStarts[static_cast<std::size_t>(i - 1)] = cursor;
        PlaceSymbol(i, cursor);
        MirrorSymbol(i, styles);
        // The step is squeezed, the glyph is not; truncating from an integer cursor is part of the look.
        const double next = static_cast<double>(Slot(i).width) * static_cast<double>(scale) + cursor;
        cursor = WrapToInt16(static_cast<long long>(std::trunc(next)));
    }
}

std::optional<int> NickLayout::FrameLeft(int i) const {
    if (i < 1 || i > MaxSymbols)
        return std::nullopt;
    return m_stepStarts[static_cast<std::size_t>(i - 1)] - 13 + Slot(i).width / 2;
}

} // namespace model
