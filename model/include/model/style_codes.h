// The six style codes in one table: the order they are written in, their letters, the styles they set
// and the place of each one's box on the styles panel.
#pragma once

#include "model/style.h"

#include <array>
#include <cstddef>

namespace model {

struct StyleCode {
    Style style;
    char16_t letter; // "$" and this letter is the code
    std::size_t box; // the box's place on the panel: bold, italic, wide, link, narrow, transparent
    bool widthGroup; // "$w", "$o" and "$n": of those set, only the first is written
};

// In the order the codes stand at the head of a nickname's code.
inline constexpr std::array<StyleCode, 6> StyleCodeTable{{
    {Style::Link, u'l', 3, false},
    {Style::Transparent, u's', 5, false},
    {Style::Italic, u'i', 1, false},
    {Style::Bold, u'w', 0, true},
    {Style::Wide, u'o', 2, true},
    {Style::Narrow, u'n', 4, true},
}};

// The entry of a code's letter (lower case), or nullptr for a letter that is no style code.
inline const StyleCode* FindStyleCode(char16_t letter) {
    for (const StyleCode& code : StyleCodeTable)
        if (code.letter == letter)
            return &code;
    return nullptr;
}

// The entry of the box at that place on the styles panel (0..5).
inline const StyleCode& StyleCodeOfBox(std::size_t box) {
    for (const StyleCode& code : StyleCodeTable)
        if (code.box == box)
            return code;
    return StyleCodeTable[0];
}

} // namespace model
