/*
 * Pins the lengths, the edges and some group joins of the two special symbol lines, so an added,
 * lost or moved character shows up.
 */
#include "model/special_symbols.h"

#include <gtest/gtest.h>

namespace {

TEST(SpecialSymbols, TwoLinesOf2029CharactersEndingWithKatakana) {
    const auto& lines = model::SpecialSymbolLines();
    EXPECT_EQ(lines[0].size(), 1024u);
    EXPECT_EQ(lines[1].size(), 1005u);
    // Offset 1022 leaves the last two of 1024 characters. The line ends with the separating space,
    // so the two lines can be joined with nothing between them.
    EXPECT_EQ(lines[0].substr(1022), u"\u0933 ");
    EXPECT_EQ(lines[1].front(), u'\u0934');
    EXPECT_EQ(lines[1].back(), u'\u30FE');
    EXPECT_EQ(lines[0].substr(0, 3), u"\u00A1 \u00A2");
}

TEST(SpecialSymbols, GroupsJoinWithoutASpace) {
    const std::u16string text = model::SpecialSymbolLines()[0] + model::SpecialSymbolLines()[1];
    EXPECT_NE(text.find(u"\u00FF\u0100"), std::u16string::npos);        // Latin-1 into Extended-A
    EXPECT_NE(text.find(u"\u092F\u093C \u0960"), std::u16string::npos); // nukta pair, then a sign
    EXPECT_NE(text.find(u"\u0E5B\u30A1"), std::u16string::npos);        // Thai into Katakana
    EXPECT_EQ(text.find(u'\u00AD'), std::u16string::npos);              // no soft hyphen
}

} // namespace
