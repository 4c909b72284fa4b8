// Styles as the letters of their codes, the same in every test: l link, s transparent, i italic,
// w bold, o wide, n narrow. Plain C++: model, fuzz and window tests use it.
#pragma once

#include "model/style.h"

#include <string>
#include <string_view>
#include <utility>

namespace testing_support {

// The style each code letter sets, in that order.
inline constexpr std::pair<char, model::Style> StyleLetters[] = {
    {'l', model::Style::Link}, {'s', model::Style::Transparent}, {'i', model::Style::Italic},
    {'w', model::Style::Bold}, {'o', model::Style::Wide},        {'n', model::Style::Narrow},
};

inline model::StyleSet StylesFromLetters(std::string_view letters) {
    model::StyleSet styles;
    for (const auto& [letter, style] : StyleLetters)
        if (letters.find(letter) != std::string_view::npos)
            styles.Set(style);
    return styles;
}

// The letters of the styles in the set, in that order ("lsiwon").
inline std::string LettersOfStyles(model::StyleSet styles) {
    std::string letters;
    for (const auto& [letter, style] : StyleLetters)
        if (styles.Has(style))
            letters += letter;
    return letters;
}

// Six bits of a random number as the six styles, in the order of "lsiwon".
inline model::StyleSet StylesFromBits(unsigned long long bits) {
    std::string letters;
    for (int k = 0; k < 6; ++k)
        if ((bits >> k & 1u) != 0)
            letters += "lsiwon"[k];
    return StylesFromLetters(letters);
}

} // namespace testing_support
