// Checks a nickname code and its counter against the state they were written from.
#pragma once

#include "nick_decoder.h"
#include "nick_state.h"

#include <string>

namespace testing_support {

inline std::string ExpectedStyles(const core::StyleFlags& flags) {
    std::string styles;
    if (flags.StyleLink)
        styles += 'l';
    if (flags.StyleTransparent)
        styles += 's';
    if (flags.StyleItalic)
        styles += 'i';
    if (flags.StyleBold)
        styles += 'w';
    else if (flags.StyleWide)
        styles += 'o';
    else if (flags.StyleNarrow)
        styles += 'n';
    return styles;
}

inline std::string ExpectedCaption(std::size_t length) {
    const std::string count = std::to_string(length) + "/45)";
    return (length > 45 ? "Внимание! Лимит знаков превышен (" : "Лимит знаков (") + count;
}

// Empty when the code is right for the nickname (at most 45 units), slot colours and flags; otherwise
// what is wrong.
inline std::string CheckNickCode(const std::u16string& code, const std::string& caption,
                                 const std::u16string& nickname, const core::SymbolArray& symbols,
                                 const core::StyleFlags& flags) {
    if (code.size() > 278)
        return "code longer than 278 units";
    if (caption != ExpectedCaption(code.size()))
        return "counter '" + caption + "' for a code of " + std::to_string(code.size());
    const DecodedNick decoded = DecodeNickCode(code);
    if (nickname.empty())
        return code.empty() ? "" : "code for an empty nickname";
    if (decoded.styles != ExpectedStyles(flags) || decoded.stylesAfterSymbols)
        return "styles '" + decoded.styles + "', expected '" + ExpectedStyles(flags) + "'";
    if (decoded.symbols.size() != nickname.size())
        return "decoded " + std::to_string(decoded.symbols.size()) + " symbols of " +
               std::to_string(nickname.size());
    for (std::size_t k = 0; k < nickname.size(); ++k) {
        if (decoded.symbols[k].glyph != nickname[k])
            return "symbol " + std::to_string(k + 1) + " decodes to another glyph";
        const std::string expected = core::ColorCode(symbols[k].color);
        if (nickname[k] != u' ' && decoded.symbols[k].color != expected)
            return "symbol " + std::to_string(k + 1) + " stands under " + decoded.symbols[k].color +
                   ", not " + expected;
    }
    return {};
}

} // namespace testing_support
