/*
 * Checks how a colour component becomes one hex digit, how three such digits make a "$RGB" code,
 * and that the default colour constant equals its red, green and blue parts packed by MakeColor.
 */
#include "model/color.h"

#include <gtest/gtest.h>

namespace {

using model::ColorCode;
using model::HexDigitOf;
using model::MakeColor;

// The rows fit component / 17 rounded to the nearest digit: 25 / 17 is 1.47 and gives 1, 26 / 17
// is 1.53 and gives 2.
TEST(HexDigitOf, EachDigitCoversItsRangeOfComponents) {
    const struct {
        int component;
        char digit;
    } rows[] = {{0, '0'},   {8, '0'},   {9, '1'},   {25, '1'},  {26, '2'},  {127, '7'},
                {128, '8'}, {144, '8'}, {145, '9'}, {161, '9'}, {162, 'A'}, {178, 'A'},
                {229, 'D'}, {230, 'E'}, {246, 'E'}, {247, 'F'}, {255, 'F'}};
    for (const auto& row : rows)
        EXPECT_EQ(HexDigitOf(static_cast<std::uint8_t>(row.component)), row.digit)
            << "component " << row.component;
}

TEST(ColorCode, WritesRedGreenBlueDigits) {
    // Two different colours share $FB2 here, so a code does not tell which exact colour it came
    // from.
    const struct {
        model::Color color;
        const char* code;
    } rows[] = {
        {MakeColor(0, 0, 0), "$000"},        {MakeColor(255, 255, 255), "$FFF"},
        {model::DefaultSymbolColor, "$FB2"}, {MakeColor(255, 0, 0), "$F00"},
        {MakeColor(0, 0, 255), "$00F"},      {MakeColor(255, 170, 221), "$FAD"},
        {MakeColor(250, 190, 40), "$FB2"},   {0xFF0000FFu, "$F00"}, // the top byte is ignored
    };
    for (const auto& row : rows)
        EXPECT_EQ(ColorCode(row.color), row.code) << std::hex << row.color;
}

TEST(ColorCode, DefaultColorIsLaidOutBlueGreenRed) {
    EXPECT_EQ(MakeColor(252, 195, 35), model::DefaultSymbolColor);
}

} // namespace
