// The nickname code: style codes, then the symbols with a colour code wherever a colour run opens.
#pragma once

#include "core/nick_state.h"

#include <string>

namespace core {

// The most characters of nickname code the game takes.
constexpr std::size_t CodeLimit = 45;

struct NickCodeText {
    std::u16string code;        // the text for the code field, UTF-16
    std::string counterCaption; // the length counter, UTF-8
};

// Builds the code of slots 1..SymbolCount; leaves the colour code of the last run in nick.LastColorCode.
NickCodeText BuildNickCode(Nick& nick, const SymbolArray& symbols, const StyleFlags& styles);

// The style codes that stand first in a nickname's code, e.g. "$l$i$w".
std::u16string StyleCodes(const StyleFlags& styles);

// "Лимит знаков (n/45)", or the warning text once n exceeds 45.
std::string CounterCaption(std::size_t codeLength);

} // namespace core
