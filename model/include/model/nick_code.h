// The nickname code: style codes, then the symbols with a colour code wherever a colour run opens.
#pragma once

#include "model/symbol_slots.h"

#include <string>

namespace model {

// The most characters of nickname code the game takes.
constexpr std::size_t CodeLimit = 45;

// The code of slots 1..count (UTF-16; count is held within 0..45): the style codes, then each symbol,
// with a colour code wherever a colour run opens. Empty for no symbol at all.
std::u16string BuildNickCode(const SymbolArray& symbols, int count, StyleSet styles);

// The style codes that stand first in a nickname's code, e.g. "$l$i$w".
std::u16string StyleCodes(StyleSet styles);

} // namespace model
