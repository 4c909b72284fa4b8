// The six style codes in one table: the order they are written in, their letters and the styles they
// set.
#pragma once

#include "model/style.h"

#include <array>
#include <cstddef>

namespace model {

struct StyleCode {
    Style style;
    char16_t letter; // "$" and this letter is the code
    bool widthGroup; // "$w", "$o" and "$n": of those set, only the first is written
};

// In the order the codes stand at the head of a nickname's code.
inline constexpr std::array<StyleCode, 6> StyleCodeTable{{
    {Style::Link, u'l', false},
    {Style::Transparent, u's', false},
    {Style::Italic, u'i', false},
    {Style::Bold, u'w', true},
    {Style::Wide, u'o', true},
    {Style::Narrow, u'n', true},
}};

// The entry of a code's letter (lower case), or nullptr for a letter that is no style code.
inline const StyleCode* FindStyleCode(char16_t letter) {
    for (const StyleCode& code : StyleCodeTable)
        if (code.letter == letter)
            return &code;
    return nullptr;
}

// The entry of a style.
inline const StyleCode& StyleCodeOf(Style style) {
    for (const StyleCode& code : StyleCodeTable)
        if (code.style == style)
            return code;
    return StyleCodeTable[0];
}

} // namespace model
