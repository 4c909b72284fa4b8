/*
 * Compares the code that model::BuildNickCode writes for a nickname, its slot colours and its
 * styles with codes written out by hand. The rows cover when a colour run opens, how spaces,
 * dollars and surrogate pairs behave in it, which styles win over others, and what follows a link
 * code. Build spreads a row's colours over the slots, and Utf8 turns both codes into text that a
 * failure can print. Three more tests pin the lengths of the code at its extremes.
 */
#include "model/nick_code.h"
#include "support/style_letters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using model::Color;
using model::MakeColor;
using model::StyleSet;
using testing_support::StylesFromLetters;

constexpr Color D = model::DefaultSymbolColor;
constexpr Color R = MakeColor(255, 0, 0);
constexpr Color B = MakeColor(0, 0, 255);
// After red, a run opened by this colour is written "$FB2", while one opened by D is written "$g".
// Side by side in either order the two share a run, as no new colour code is needed between them.
constexpr Color N = MakeColor(250, 190, 40); // shares "$FB2" with D without being D

// A single colour stands for the whole name. Otherwise there must be one for each UTF-16 unit, two
// for a surrogate pair, and at() throws if a row has too few. An empty name never reads the list,
// so it may come with no colours.
std::u16string Build(const std::u16string& name, const std::vector<Color>& colors, StyleSet styles = {}) {
    model::ColorArray slotColors{};
    for (std::size_t k = 0; k < name.size(); ++k)
        slotColors[k] = colors.size() == 1 ? colors[0] : colors.at(k);
    return model::BuildNickCode(name, slotColors, styles);
}

// Encodes each UTF-16 unit by itself, so the halves of a pair become three bytes each instead of
// one four-byte sequence. Different texts still give different bytes, and lone halves, which
// proper UTF-8 cannot hold, can be compared too. U+00A0 becomes C2 A0.
std::string Utf8(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // The shift binds tighter than the bitwise or, so this is 0xC0 | (c >> 6).
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

struct CodeRow {
    const char* name;
    std::u16string nickname;
    // One for each unit of the nickname, or a single one for all of them.
    std::vector<Color> colors;
    std::string styles;
    std::u16string code;
};

void PrintTo(const CodeRow& row, std::ostream* out) {
    *out << row.name;
}

class NickCodeTable : public testing::TestWithParam<CodeRow> {};

TEST_P(NickCodeTable, WritesTheCode) {
    const CodeRow& row = GetParam();
    EXPECT_EQ(Utf8(Build(row.nickname, row.colors, StylesFromLetters(row.styles))), Utf8(row.code));
}

// SpaceDefersBlue: the space has a colour of its own but opens no run, so "$00F" waits for the
// "b". PairsOfAGradient: a pair takes the colour of its first half, so both pairs and the "a"
// share the red run and only "b" opens a blue one. LinkKeepsALeadingBracket: a bracket right after
// "$l" would be read as the link's target, so "$g" stands between them; where "$i" or "$F00"
// already does, no "$g" is added.
INSTANTIATE_TEST_SUITE_P(
    Rows, NickCodeTable,
    testing::Values(CodeRow{"AllDefault", u"ab", {D, D}, "", u"ab"},
                    CodeRow{"RedThenDefault", u"ab", {R, D}, "", u"$F00a$gb"},
                    CodeRow{"DefaultThenRed", u"ab", {D, R}, "", u"a$F00b"},
                    CodeRow{"OneRedRun", u"ab", {R, R}, "", u"$F00ab"},
                    CodeRow{"SpaceKeepsRun", u"a b", {R, B, R}, "", u"$F00a b"},
                    CodeRow{"SpaceDefersBlue", u"a b", {R, D, B}, "", u"$F00a $00Fb"},
                    CodeRow{"SpaceDefersDefault", u"a b", {R, B, D}, "", u"$F00a $gb"},
                    CodeRow{"LeadingSpace", u" a", {R, R}, "", u" $F00a"},
                    CodeRow{"DollarDoubled", u"a$b", {D, D, D}, "", u"a$$b"},
                    CodeRow{"RedDollar", u"$", {R}, "", u"$F00$$"},
                    CodeRow{"ItalicBold", u"ab", {D, D}, "iw", u"$i$wab"},
                    CodeRow{"AllSix", u"ab", {D, D}, "lsiwon", u"$l$s$i$wab"},
                    CodeRow{"WideOverNarrow", u"ab", {D, D}, "on", u"$oab"},
                    CodeRow{"Narrow", u"ab", {D, D}, "n", u"$nab"},
                    CodeRow{"NearDefaultAtHead", u"ab", {N, D}, "", u"ab"},
                    CodeRow{"NearDefaultAfterRed", u"ab", {R, N}, "", u"$F00a$FB2b"},
                    CodeRow{"DefaultJoinsNearRun", u"abc", {R, N, D}, "", u"$F00a$FB2bc"},
                    CodeRow{"OpeningSymbolDecides", u"abc", {R, D, N}, "", u"$F00a$gbc"},
                    CodeRow{"InitialNickname", u"Ввȩдитȩ ηик", {D}, "", u"Ввȩдитȩ ηик"},
                    CodeRow{"NoBreakSpaceOpensRun", u"a\u00A0", {R, B}, "", u"$F00a$00F\u00A0"},
                    CodeRow{"PairHalvesStayTogether", u"\U0001F600", {R, B}, "", u"$F00\U0001F600"},
                    CodeRow{"PairsOfAGradient",
                            u"\U0001F600\U0001F600ab",
                            {R, B, R, B, R, B},
                            "",
                            u"$F00\U0001F600\U0001F600a$00Fb"},
                    CodeRow{"PairAfterAPairInAnotherColour",
                            u"a\U0001F600\U0001F600",
                            {R, B, D, D, B},
                            "",
                            u"$F00a$00F\U0001F600$g\U0001F600"},
                    CodeRow{"LoneLowHalfOpensARun", u"a\xDE00", {R, B}, "", u"$F00a$00F\xDE00"},
                    CodeRow{"LoneHighHalfIsASymbol", u"\xD83Dx", {R, B}, "", u"$F00\xD83D$00Fx"},
                    CodeRow{"LinkKeepsALeadingBracket", u"[x]Name", {D}, "l", u"$l$g[x]Name"},
                    CodeRow{"LinkKeepsANearDefaultBracket", u"[x", {N, D}, "l", u"$l$g[x"},
                    CodeRow{"LinkBeforeAColouredBracket", u"[x", {R, R}, "l", u"$l$F00[x"},
                    CodeRow{"LinkAndItalicBeforeABracket", u"[x", {D}, "li", u"$l$i[x"},
                    CodeRow{"LinkBeforeABracketLaterOn", u"x[", {D}, "l", u"$lx["}),
    [](const testing::TestParamInfo<CodeRow>& row) { return std::string(row.param.name); });

// Each letter costs four units of colour and one of its own: 16 * 5 = 80.
TEST(NickCode, AlternatingColorsCodeEveryLetter) {
    std::vector<Color> colors;
    for (int k = 0; k < 16; ++k)
        colors.push_back(k % 2 == 0 ? R : B);
    const std::u16string code = Build(std::u16string(16, u'x'), colors);
    EXPECT_EQ(code.size(), 80u);
    EXPECT_EQ(code.substr(0, 10), u"$F00x$00Fx");
}

// Styles alone write nothing: without a symbol there is no "$l" or "$i" either.
TEST(NickCode, EmptyNicknameGivesEmptyCode) {
    EXPECT_TRUE(Build(u"", {}, StylesFromLetters("lsiwon")).empty());
}

// Each dollar is doubled and needs a colour of its own, 45 * (4 + 2) = 270, and four style codes
// add 8. Adding "o" and "n" would not lengthen it, as the AllSix row shows that neither is written
// beside "$w".
TEST(NickCode, LongestPossibleCodeIs278Units) {
    std::vector<Color> colors;
    for (int k = 0; k < 45; ++k)
        colors.push_back(k % 2 == 0 ? R : B);
    EXPECT_EQ(Build(std::u16string(45, u'$'), colors, StylesFromLetters("lsiw")).size(), 278u);
}

} // namespace
