// The designer's model: slots, style flags, preview layout and code, kept in step by RefreshPreview.
#pragma once

#include "model/nick_code.h"
#include "model/nick_state.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace model {

// Where the preview line starts and how wide it may grow before the steps are squeezed.
constexpr int PreviewLeft = 46;
constexpr int PreviewTop = 222;
constexpr float PreviewMaxWidth = 300.0f;

// The nickname the name field holds at start (11 UTF-16 units), and the English interface's, decorated
// in the same way (12 units); both are their own code.
inline constexpr std::u16string_view StartNickname = u"Ввȩдитȩ ηик";
inline constexpr std::u16string_view EnglishStartNickname = u"Ȩηtȩr α ηick";

class NickDesigner {
public:
    // Creates the 45 slots and resets each, as the window does before its first refresh.
    explicit NickDesigner(const TextMeasurer& measurer);

    // The reset button's part: no style flags, and every slot reset.
    void ResetAll();
    // Slot number i is 1..45; other numbers are ignored. Resetting a slot hides it and gives it the
    // default colour and font.
    void ResetSymbol(std::uint8_t i);
    void UpdateSymbol(std::uint8_t i, Color color);
    void MirrorSymbol(std::uint8_t i);

    // Lays out all slots and labels for the nickname (UTF-16, at most 45 units are used) and the
    // selected symbol number, moves the frame, then rebuilds the code.
    void RefreshPreview(std::u16string_view name, int selectedNumber);

    SymbolSlot& Slot(int i) { return Symbols[static_cast<std::size_t>(i - 1)]; }
    const SymbolSlot& Slot(int i) const { return Symbols[static_cast<std::size_t>(i - 1)]; }

    Nick Nickname;
    SymbolArray Symbols;
    StyleFlags Styles;
    LabelArray DisplayLabels;
    LabelArray ShadowLabels;
    std::int32_t FrameLeft = 40; // left of the selection frame; its top stays PreviewTop
    std::u16string Code;         // the nickname code of the last refresh

private:
    FontSpec FontForStyles() const;
    void DeriveSymbolLook(std::uint8_t i, Color color);
    void SetGlyphAndFont(SymbolSlot& slot, std::u16string glyph, std::u16string shown, const FontSpec& font);

    const TextMeasurer& m_measurer;
    std::u16string m_name;
};

} // namespace model
