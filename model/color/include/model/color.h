// Colours as the designer stores them, and their three-digit codes.
#pragma once

#include <cstdint>
#include <string>

namespace model {

// A 24-bit colour laid out 0x00BBGGRR: red in bits 0-7, green 8-15, blue 16-23.
using Color = std::uint32_t;

// The symbols' colour after a reset (252, 195, 35); its code is "$FB2".
constexpr Color DefaultSymbolColor = 0x0023C3FCu;

constexpr Color MakeColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<Color>(red) | static_cast<Color>(green) << 8 | static_cast<Color>(blue) << 16;
}
constexpr std::uint8_t RedOf(Color color) {
    return static_cast<std::uint8_t>(color & 0xFFu);
}
constexpr std::uint8_t GreenOf(Color color) {
    return static_cast<std::uint8_t>(color >> 8 & 0xFFu);
}
constexpr std::uint8_t BlueOf(Color color) {
    return static_cast<std::uint8_t>(color >> 16 & 0xFFu);
}

// The upper-case hexadecimal digit d (0-15) whose 17 * d lies nearest to the component (0-255).
char HexDigitOf(std::uint8_t component);

// "$" and the digits of red, green and blue; the top byte of the colour is ignored.
std::string ColorCode(Color color);

// The colour its code stands for in the game: each component at the multiple of 17 nearest to it.
Color CodeColor(Color color);

} // namespace model
