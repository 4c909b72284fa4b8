#include "model/nick_designer.h"

#include "model/utf16.h"

#include <algorithm>
#include <cmath>

namespace model {
namespace {

bool InSlotRange(int i) {
    return i >= 1 && i <= MaxSymbols;
}

// The cursor is a 16-bit field: keep its low 16 bits as the original record did.
std::int16_t WrapToInt16(long long value) {
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>(static_cast<unsigned long long>(value) & 0xFFFFu));
}

} // namespace

NickDesigner::NickDesigner(const TextMeasurer& measurer) : m_measurer(measurer) {
    for (int i = 1; i <= MaxSymbols; ++i) {
        Slot(i).width = m_measurer.TextWidth(u" ", Slot(i).font);
        ResetSymbol(static_cast<std::uint8_t>(i));
    }
}

void NickDesigner::SetGlyphAndFont(SymbolSlot& slot, std::u16string glyph, std::u16string shown,
                                   const FontSpec& font) {
    if (slot.glyph == glyph && slot.shown == shown && slot.font == font)
        return;
    const bool secondHalf = shown.empty() && !glyph.empty();
    slot.glyph = std::move(glyph);
    slot.shown = std::move(shown);
    slot.font = font;
    if (secondHalf)
        slot.width = 0;
    else
        slot.width =
            m_measurer.TextWidth(slot.shown.empty() ? std::u16string_view(u" ") : slot.shown, slot.font);
}

void NickDesigner::ResetAll() {
    Styles = StyleFlags{};
    for (int i = 1; i <= MaxSymbols; ++i)
        ResetSymbol(static_cast<std::uint8_t>(i));
}

void NickDesigner::ResetSymbol(std::uint8_t i) {
    if (!InSlotRange(i))
        return;
    SymbolSlot& slot = Slot(i);
    slot.visible = false;
    slot.color = DefaultSymbolColor;
    SetGlyphAndFont(slot, slot.glyph, slot.shown, FontSpec{});
}

FontSpec NickDesigner::FontForStyles() const {
    FontSpec font;
    if (Styles.StyleNarrow && !Styles.StyleBold && !Styles.StyleWide)
        font.face = FontFace::ArialNarrow;
    if (Styles.StyleWide)
        font.face = FontFace::LucidaSansUnicode;
    font.bold = Styles.StyleBold || Styles.StyleWide;
    font.italic = Styles.StyleItalic;
    font.underline = Styles.StyleLink;
    return font;
}

void NickDesigner::DeriveSymbolLook(std::uint8_t i, Color color) {
    SymbolSlot& slot = Slot(i);
    slot.color = color;
    // A pair is one character: its first half shows and measures it whole, its second half nothing.
    const std::size_t unit = i - 1u;
    std::u16string shown;
    if (StartsPair(m_name, unit))
        shown = m_name.substr(unit, 2);
    else if (!EndsPair(m_name, unit))
        shown = m_name.substr(unit, 1);
    SetGlyphAndFont(slot, m_name.substr(unit, 1), std::move(shown), FontForStyles());
}

void NickDesigner::UpdateSymbol(std::uint8_t i, Color color) {
    if (!InSlotRange(i))
        return;
    SymbolSlot& slot = Slot(i);
    if (i > Nickname.SymbolCount) {
        slot.visible = false;
        return;
    }
    DeriveSymbolLook(i, color);
    slot.left = Nickname.CursorX;
    slot.top = Nickname.CursorY;
    slot.visible = true;
}

void NickDesigner::MirrorSymbol(std::uint8_t i) {
    if (!InSlotRange(i))
        return;
    const SymbolSlot& slot = Slot(i);
    // Labels size themselves to the same caption and font as the slot; italic gets room for its slant.
    const std::int32_t labelWidth = slot.width + (Styles.StyleItalic ? 5 : 0);

    LabelRecord& display = DisplayLabels[i - 1u];
    display.left = slot.left;
    display.top = slot.top;
    display.font = slot.font;
    display.color = slot.color;
    display.caption = slot.shown;
    display.width = labelWidth;
    display.visible = slot.visible;

    LabelRecord& shadow = ShadowLabels[i - 1u];
    shadow.left = slot.left + 1;
    shadow.top = slot.top + 1;
    shadow.font = slot.font; // shadows stay black
    shadow.caption = slot.shown;
    shadow.width = labelWidth;
    shadow.visible = !(Styles.StyleTransparent || Styles.StyleWide) && slot.visible;
}

void NickDesigner::RefreshPreview(std::u16string_view name, int selectedNumber) {
    m_name.assign(name.substr(0, std::min<std::size_t>(name.size(), MaxSymbols)));
    Nickname.SymbolCount = static_cast<std::uint8_t>(m_name.size());
    Nickname.CursorX = PreviewLeft;
    Nickname.CursorY = PreviewTop;

    // Measure the shown slots in their new glyphs and fonts before totalling, so that a change which
    // widens the glyphs is squeezed into the name bar in this same refresh.
    float total = 0.0f;
    for (int i = 1; i <= Nickname.SymbolCount; ++i) {
        DeriveSymbolLook(static_cast<std::uint8_t>(i), Slot(i).color);
        total += static_cast<float>(Slot(i).width);
    }
    const float scale = total > PreviewMaxWidth ? PreviewMaxWidth / total : 1.0f;

    for (int i = 1; i <= MaxSymbols; ++i) {
        const auto slotNumber = static_cast<std::uint8_t>(i);
        UpdateSymbol(slotNumber, Slot(i).color);
        MirrorSymbol(slotNumber);
        if (selectedNumber == i)
            FrameLeft = Nickname.CursorX - 13 + Slot(i).width / 2;
        // The step is squeezed, the glyph is not; truncating from an integer cursor is part of the look.
        const double next =
            static_cast<double>(Slot(i).width) * static_cast<double>(scale) + Nickname.CursorX;
        Nickname.CursorX = WrapToInt16(static_cast<long long>(std::trunc(next)));
    }
    Code = BuildNickCode(Symbols, Nickname.SymbolCount, Styles);
}

} // namespace model
