// The nickname code: style codes, then the symbols with a colour code wherever a colour run opens. It is
// written from the text, the colours and the styles alone; the preview's layout has no part in it.
#pragma once

#include "model/nick_text.h"
#include "model/style.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace model {

// The most characters of nickname code the game takes.
constexpr std::size_t CodeLimit = 45;

// Whether the game takes a code of that many UTF-16 units: one of exactly CodeLimit still is.
constexpr bool WithinLimit(std::size_t codeLength) {
    return codeLength <= CodeLimit;
}

// The code of the text's first 45 units, symbol k (0-based) in colors[k] (UTF-16): the style codes, then
// each symbol, with a colour code wherever a colour run opens. Empty for no symbol at all.
std::u16string BuildNickCode(std::u16string_view text, const ColorArray& colors, StyleSet styles);

// The style codes that stand first in a nickname's code, e.g. "$l$i$w".
std::u16string StyleCodes(StyleSet styles);

} // namespace model
