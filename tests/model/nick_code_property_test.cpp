#include "model/nick_code.h"
#include "support/code_oracle.h"
#include "support/style_letters.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using model::MakeColor;

// Glyphs that stress the code: dollars, spaces and blanks that are not spaces, surrogate halves (whole
// pairs where they meet), a bracket a link could take for its target, letters that are hexadecimal
// digits, and the style letters.
const std::u16string Alphabet = u"$$  \u00A0abcdefgilnoswzABCDEF019Жй[\xD83D\xDE00";
const model::Color Palette[] = {model::DefaultSymbolColor, MakeColor(250, 190, 40), MakeColor(255, 0, 0),
                                MakeColor(0, 0, 255),      MakeColor(0, 0, 0),      MakeColor(254, 200, 30)};

TEST(NickCodeProperty, DecodingGivesBackTheGlyphsUnderTheirSlotsColors) {
    std::mt19937 random(20261215);
    for (int round = 0; round < 3000; ++round) {
        const std::size_t length = random() % 46;
        std::u16string nickname;
        model::ColorArray colors{};
        for (std::size_t k = 0; k < length; ++k) {
            nickname += Alphabet[random() % Alphabet.size()];
            colors[k] = random() % 3 == 0 ? static_cast<model::Color>(random() & 0xFFFFFF)
                                          : Palette[random() % std::size(Palette)];
        }
        const model::StyleSet flags = testing_support::StylesFromBits(random());
        const std::u16string code = model::BuildNickCode(nickname, colors, flags);
        const std::string problem = testing_support::CheckNickCode(code, nickname, colors, flags);
        ASSERT_EQ(problem, "") << "round " << round;
    }
}

TEST(NickDecoder, ReadsTheGamesRules) {
    const auto decoded = testing_support::DecodeNickCode(u"$l$i$F00a$$ $gb$0aFc");
    EXPECT_EQ(decoded.styles, "li");
    ASSERT_EQ(decoded.symbols.size(), 5u);
    EXPECT_EQ(decoded.symbols[1].unit, u'$');
    EXPECT_EQ(decoded.symbols[1].color, "$F00");
    EXPECT_EQ(decoded.symbols[3].color, "$FB2");
    EXPECT_EQ(decoded.symbols[3].opener, "$g");
    EXPECT_EQ(decoded.symbols[2].opener, "");
    EXPECT_EQ(decoded.symbols[4].color, "$0AF");
}

} // namespace
