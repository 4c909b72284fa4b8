#include "core/nick_code.h"

namespace core {
namespace {

constexpr std::size_t CodeLimit = 45;

void AppendAscii(std::u16string& out, const std::string& ascii) {
    for (char c : ascii)
        out.push_back(static_cast<char16_t>(c));
}

void AppendStyleCodes(std::u16string& out, const StyleFlags& styles) {
    if (styles.StyleLink)
        out += u"$l";
    if (styles.StyleTransparent)
        out += u"$s";
    if (styles.StyleItalic)
        out += u"$i";
    if (styles.StyleBold)
        out += u"$w";
    else if (styles.StyleWide)
        out += u"$o";
    else if (styles.StyleNarrow)
        out += u"$n";
}

} // namespace

std::string CounterCaption(std::size_t codeLength) {
    const std::string count = std::to_string(codeLength) + "/45)";
    if (codeLength > CodeLimit)
        return "Внимание! Лимит знаков превышен (" + count;
    return "Лимит знаков (" + count;
}

NickCodeText BuildNickCode(TNick& nick, const SymbolArray& symbols, const StyleFlags& styles) {
    NickCodeText result;
    nick.LastColorCode = ColorCode(DefaultSymbolColor);
    const int count = nick.SymbolCount < MaxSymbols ? nick.SymbolCount : MaxSymbols;
    if (count == 0) {
        // An empty code is reported as empty rather than with the length of an earlier build.
        result.counterCaption = CounterCaption(0);
        return result;
    }
    std::u16string& code = result.code;
    AppendStyleCodes(code, styles);
    for (int k = 0; k < count; ++k) {
        const SymbolSlot& slot = symbols[static_cast<std::size_t>(k)];
        const std::string colorCode = ColorCode(slot.color);
        // Runs follow the three-digit code, not the colour; a space never opens a run.
        if (colorCode != nick.LastColorCode && slot.glyph != u" ") {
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
