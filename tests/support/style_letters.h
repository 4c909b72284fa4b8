// Style flags as the letters of their codes, the same in every test: l link, s transparent, i italic,
// w bold, o wide, n narrow. Plain C++: model, fuzz and window tests use it.
#pragma once

#include "model/nick_state.h"

#include <string>
#include <string_view>

namespace testing_support {

inline model::StyleFlags StylesFromLetters(std::string_view letters) {
    model::StyleFlags styles;
    for (char letter : letters) {
        switch (letter) {
        case 'l':
            styles.StyleLink = true;
            break;
        case 's':
            styles.StyleTransparent = true;
            break;
        case 'i':
            styles.StyleItalic = true;
            break;
        case 'w':
            styles.StyleBold = true;
            break;
        case 'o':
            styles.StyleWide = true;
            break;
        case 'n':
            styles.StyleNarrow = true;
            break;
        default:
            break;
        }
    }
    return styles;
}

// The letters of the set flags, in that order ("lsiwon").
inline std::string LettersOfStyles(const model::StyleFlags& styles) {
    std::string letters;
    for (const auto& [set, letter] : {std::pair{styles.StyleLink, 'l'},
                                      {styles.StyleTransparent, 's'},
                                      {styles.StyleItalic, 'i'},
                                      {styles.StyleBold, 'w'},
                                      {styles.StyleWide, 'o'},
                                      {styles.StyleNarrow, 'n'}})
        if (set)
            letters += letter;
    return letters;
}

// Six bits of a random number as the six flags, in the order of "lsiwon".
inline model::StyleFlags StylesFromBits(unsigned long long bits) {
    std::string letters;
    for (int k = 0; k < 6; ++k)
        if ((bits >> k & 1u) != 0)
            letters += "lsiwon"[k];
    return StylesFromLetters(letters);
}

} // namespace testing_support
