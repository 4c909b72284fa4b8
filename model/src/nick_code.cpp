#include "model/nick_code.h"

#include "model/style_codes.h"

#include <algorithm>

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

std::u16string BuildNickCode(const SymbolArray& symbols, int count, StyleSet styles) {
    count = std::clamp(count, 0, MaxSymbols);
    if (count == 0)
        return {};
    std::u16string code = StyleCodes(styles);
    // The colour code of the run in force: nothing written yet stands for the default colour's.
    std::string inForce = ColorCode(DefaultSymbolColor);
    // The game reads "$l[" as the start of a link target: "$g" (the colour in force anyway) keeps the
    // bracket in the nickname. The link code comes first, so it is last only when it stands alone.
    if (code == u"$l" && symbols[0].unit == u"[" && ColorCode(symbols[0].color) == inForce)
        code += u"$g";
    for (int k = 0; k < count; ++k) {
        const SymbolSlot& slot = symbols[static_cast<std::size_t>(k)];
        const std::string colorCode = ColorCode(slot.color);
        // The second half of a pair goes right after the first, or the character is lost.
        const bool secondHalf = IsSecondHalfOfPair(symbols, k);
        // Runs follow the three-digit code, not the colour; a space never opens a run.
        if (colorCode != inForce && slot.unit != u" " && !secondHalf) {
            inForce = colorCode;
            if (slot.color == DefaultSymbolColor)
                code += u"$g";
            else
                AppendAscii(code, colorCode);
        }
        code += slot.unit == u"$" ? u"$$" : slot.unit;
    }
    return code;
}

} // namespace model
