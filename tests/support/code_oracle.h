// Checks a nickname code against the state it was written from.
#pragma once

#include "model/nick_text.h"
#include "model/style.h"
#include "support/nick_decoder.h"

#include <string>

namespace testing_support {

inline std::string ExpectedStyles(model::StyleSet flags) {
    using model::Style;
    std::string styles;
    if (flags.Has(Style::Link))
        styles += 'l';
    if (flags.Has(Style::Transparent))
        styles += 's';
    if (flags.Has(Style::Italic))
        styles += 'i';
    if (flags.Has(Style::Bold))
        styles += 'w';
    else if (flags.Has(Style::Wide))
        styles += 'o';
    else if (flags.Has(Style::Narrow))
        styles += 'n';
    return styles;
}

// What the preview label of unit k shows: a pair whole on its first half and nothing on its second.
inline std::u16string ExpectedLabelCaption(const std::u16string& nickname, std::size_t k) {
    const auto high = [&](std::size_t at) { return nickname[at] >= 0xD800 && nickname[at] <= 0xDBFF; };
    const auto low = [&](std::size_t at) { return nickname[at] >= 0xDC00 && nickname[at] <= 0xDFFF; };
    if (k + 1 < nickname.size() && high(k) && low(k + 1))
        return nickname.substr(k, 2);
    if (k > 0 && high(k - 1) && low(k))
        return {};
    return nickname.substr(k, 1);
}

// Empty when the code is right for the nickname (at most 45 units), slot colours and flags; otherwise
// what is wrong.
inline std::string CheckNickCode(const std::u16string& code, const std::u16string& nickname,
                                 const model::ColorArray& colors, model::StyleSet flags) {
    if (code.size() > 278)
        return "code longer than 278 units";
    const DecodedNick decoded = DecodeNickCode(code);
    if (nickname.empty())
        return code.empty() ? "" : "code for an empty nickname";
    if (decoded.styles != ExpectedStyles(flags) || decoded.stylesAfterSymbols)
        return "styles '" + decoded.styles + "', expected '" + ExpectedStyles(flags) + "'";
    if (!decoded.linkTarget.empty())
        return "the link code takes the nickname's head as its target";
    if (decoded.symbols.size() != nickname.size())
        return "decoded " + std::to_string(decoded.symbols.size()) + " symbols of " +
               std::to_string(nickname.size());
    std::string inForce = "$FB2";
    for (std::size_t k = 0; k < nickname.size(); ++k) {
        const DecodedSymbol& symbol = decoded.symbols[k];
        const std::string where = "symbol " + std::to_string(k + 1);
        if (symbol.unit != nickname[k])
            return where + " decodes to another unit";
        // A space and the second half of a pair keep the colour in force; any other symbol stands in its
        // own code, opened by "$g" exactly when its colour is the default colour itself.
        const bool secondHalf = k > 0 && nickname[k] >= 0xDC00 && nickname[k] <= 0xDFFF &&
                                nickname[k - 1] >= 0xD800 && nickname[k - 1] <= 0xDBFF;
        const bool keepsColor = nickname[k] == u' ' || secondHalf;
        const model::Color color = colors[k];
        const std::string own = keepsColor ? inForce : model::ColorCode(color);
        std::string opener =
            own == inForce ? std::string() : (color == model::DefaultSymbolColor ? "$g" : own);
        // A bracket right after a lone link code is kept from reading as a target by "$g".
        if (k == 0 && nickname[0] == u'[' && opener.empty() && ExpectedStyles(flags) == "l")
            opener = "$g";
        if (symbol.color != own || symbol.opener != opener)
            return where + " stands under '" + symbol.opener + "' " + symbol.color + ", not '" + opener +
                   "' " + own;
        inForce = own;
    }
    return {};
}

} // namespace testing_support
