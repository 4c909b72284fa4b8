#include "core/nick_code.h"

#include "core/utf16.h"

namespace core {
namespace {

void AppendAscii(std::u16string& out, const std::string& ascii) {
    for (char c : ascii)
        out.push_back(static_cast<char16_t>(c));
}

// Whether the slot holds the second half of a pair whose first half the slot before it holds.
bool IsSecondHalf(const SymbolSlot& before, const SymbolSlot& slot) {
    return slot.glyph.size() == 1 && before.glyph.size() == 1 && IsLowSurrogate(slot.glyph[0]) &&
           IsHighSurrogate(before.glyph[0]);
}

} // namespace

std::u16string StyleCodes(const StyleFlags& styles) {
    std::u16string codes;
    if (styles.StyleLink)
        codes += u"$l";
    if (styles.StyleTransparent)
        codes += u"$s";
    if (styles.StyleItalic)
        codes += u"$i";
    if (styles.StyleBold)
        codes += u"$w";
    else if (styles.StyleWide)
        codes += u"$o";
    else if (styles.StyleNarrow)
        codes += u"$n";
    return codes;
}

std::string CounterCaption(std::size_t codeLength) {
    const std::string count = std::to_string(codeLength) + "/45)";
    if (codeLength > CodeLimit)
        return "Внимание! Лимит знаков превышен (" + count;
    return "Лимит знаков (" + count;
}

NickCodeText BuildNickCode(Nick& nick, const SymbolArray& symbols, const StyleFlags& styles) {
    NickCodeText result;
    nick.LastColorCode = ColorCode(DefaultSymbolColor);
    const int count = nick.SymbolCount < MaxSymbols ? nick.SymbolCount : MaxSymbols;
    if (count == 0) {
        // An empty code is reported as empty rather than with the length of an earlier build.
        result.counterCaption = CounterCaption(0);
        return result;
    }
    std::u16string& code = result.code;
    code = StyleCodes(styles);
    // The game reads "$l[" as the start of a link target: "$g" (the colour in force anyway) keeps the
    // bracket in the nickname. The link code comes first, so it is last only when it stands alone.
    if (code == u"$l" && symbols[0].glyph == u"[" && ColorCode(symbols[0].color) == nick.LastColorCode)
        code += u"$g";
    for (int k = 0; k < count; ++k) {
        const SymbolSlot& slot = symbols[static_cast<std::size_t>(k)];
        const std::string colorCode = ColorCode(slot.color);
        // The second half of a pair goes right after the first, or the character is lost.
        const bool secondHalf = k > 0 && IsSecondHalf(symbols[static_cast<std::size_t>(k - 1)], slot);
        // Runs follow the three-digit code, not the colour; a space never opens a run.
        if (colorCode != nick.LastColorCode && slot.glyph != u" " && !secondHalf) {
            nick.LastColorCode = colorCode;
            if (slot.color == DefaultSymbolColor)
                code += u"$g";
            else
                AppendAscii(code, colorCode);
        }
        code += slot.glyph == u"$" ? u"$$" : slot.glyph;
    }
    result.counterCaption = CounterCaption(code.size());
    return result;
}

} // namespace core
