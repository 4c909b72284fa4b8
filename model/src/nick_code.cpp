#include "model/nick_code.h"

#include "model/style_codes.h"
#include "model/utf16.h"

namespace model {
namespace {

void AppendAscii(std::u16string& out, const std::string& ascii) {
    for (char c : ascii)
        out.push_back(static_cast<char16_t>(c));
}

} // namespace

std::u16string StyleCodes(StyleSet styles) {
    std::u16string codes;
    bool widthWritten = false;
    for (const StyleCode& style : StyleCodeTable) {
        if (!styles.Has(style.style) || (style.widthGroup && widthWritten))
            continue;
        codes += u'$';
        codes += style.letter;
        widthWritten = widthWritten || style.widthGroup;
    }
    return codes;
}

std::u16string BuildNickCode(std::u16string_view text, const ColorArray& colors, StyleSet styles) {
    text = SlottedText(text);
    if (text.empty())
        return {};
    std::u16string code = StyleCodes(styles);
    // The colour code of the run in force: nothing written yet stands for the default colour's.
    std::string inForce = ColorCode(DefaultSymbolColor);
    // The game reads "$l[" as the start of a link target: "$g" (the colour in force anyway) keeps the
    // bracket in the nickname. The link code comes first, so it is last only when it stands alone.
    if (code == u"$l" && text[0] == u'[' && ColorCode(colors[0]) == inForce)
        code += u"$g";
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char16_t unit = text[k];
        const Color color = colors[k];
        const std::string colorCode = ColorCode(color);
        // The second half of a pair goes right after the first, or the character is lost.
        const bool secondHalf = EndsPair(text, k);
        // Runs follow the three-digit code, not the colour; a space never opens a run.
        if (colorCode != inForce && unit != u' ' && !secondHalf) {
            inForce = colorCode;
            if (color == DefaultSymbolColor)
                code += u"$g";
            else
                AppendAscii(code, colorCode);
        }
        if (unit == u'$')
            code += u'$';
        code += unit;
    }
    return code;
}

} // namespace model
