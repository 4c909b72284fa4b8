// Surrogate pairs: the nickname counts UTF-16 units, but a pair is one character on screen and in the game.
#pragma once

#include <cstddef>
#include <string_view>

namespace model {

constexpr bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Whether the unit at index is the second half of a pair whose first half stands right before it.
constexpr bool EndsPair(std::u16string_view text, std::size_t index) {
    return index > 0 && index < text.size() && IsLowSurrogate(text[index]) &&
           IsHighSurrogate(text[index - 1]);
}

// Whether the unit at index is the first half of a pair whose second half follows it.
constexpr bool StartsPair(std::u16string_view text, std::size_t index) {
    return EndsPair(text, index + 1);
}

} // namespace model
