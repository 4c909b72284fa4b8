/*
 * Checks how an edit of the nickname is held to 45 UTF-16 units without leaving half of a
 * surrogate pair behind. Each row passes model::HoldNameEdit the text before the edit, the text
 * after it and the cursor, all behind the same 40 units, and compares the text and cursor that
 * come back. An empty result means the edit is refused. A last test does the same with a very long
 * paste into an empty field.
 */
#include "model/name_limit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A pair: U+1F600, and its halves on their own.
const std::u16string Pair = u"\U0001F600";
// The parentheses matter: with braces the string would be built from a list and hold two units, 1
// and the half.
const std::u16string High(1, char16_t{0xD83D});
const std::u16string Low(1, char16_t{0xDE00});

std::u16string X(std::size_t count) {
    return std::u16string(count, u'x');
}

// What every row's name starts with, so that the five units left of the 45 are what the rows play in.
const std::u16string Head = X(40);

struct EditRow {
    const char* name;
    std::u16string before;
    std::u16string after;
    // Counted from the end of Head, as is expectedCursor; the test adds the 40 to both.
    std::size_t cursor; // where the edit leaves the cursor
    std::optional<std::u16string> text;
    std::size_t expectedCursor;
};

void PrintTo(const EditRow& row, std::ostream* out) {
    *out << row.name;
}

class HoldNameEditTable : public testing::TestWithParam<EditRow> {};

TEST_P(HoldNameEditTable, CutsWhatWasInsertedToFit) {
    const EditRow& row = GetParam();
    const std::optional<model::LimitedEdit> edit =
        model::HoldNameEdit(Head + row.before, Head + row.after, Head.size() + row.cursor);
    // Stops here on a mismatch, so row.text is read below only when it holds a value. For a
    // refused edit expectedCursor is not looked at.
    ASSERT_EQ(edit.has_value(), row.text.has_value());
    if (edit) {
        EXPECT_EQ(edit->text, Head + *row.text);
        EXPECT_EQ(edit->cursor, Head.size() + row.expectedCursor);
    }
}

// PasteInTheMiddleKeepsTheTail: "aXYZWbc" is 7 units where 5 fit, so the last two inserted units,
// "ZW", go, the tail "bc" stays and the cursor moves from 5 to 3. In APairCutAtTheVeryStart one
// unit is free and the pair needs two; leaving it out gives the text from before, so the edit is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Rows, HoldNameEditTable,
    testing::Values(EditRow{"FitsUnchanged", u"abc", u"abXYc", 4, u"abXYc", 4},
                    EditRow{"PasteAtTheEndIsCut", u"ab", u"abXYZW", 6, u"abXYZ", 5},
                    EditRow{"PasteInTheMiddleKeepsTheTail", u"abc", u"aXYZWbc", 5, u"aXYbc", 3},
                    EditRow{"TypingIntoAFullFieldIsRefused", X(5), X(3) + u"y" + X(2), 4, std::nullopt, 0},
                    EditRow{"ReplacingASelectionMakesRoom", u"abcde", u"aXYZWe", 5, u"aXYZe", 4},
                    EditRow{"APairThatWouldBeSplitIsLeftOut", u"abc", u"abcd" + Pair, 6, u"abcd", 4},
                    EditRow{"APairThatFitsStays", u"abc", u"ab" + Pair + u"c", 4, u"ab" + Pair + u"c", 4},
                    EditRow{"APairCutAtTheVeryStart", X(4), X(4) + Pair, 6, std::nullopt, 0},
                    EditRow{"APastedLoneHighHalfStays", u"abc", u"abcd" + High + u"z", 6, u"abcd" + High, 5},
                    EditRow{"APastedLoneLowHalfStays", u"abc", u"abc" + Low + u"zz", 6, u"abc" + Low + u"z",
                            5}),
    [](const testing::TestParamInfo<EditRow>& row) { return std::string(row.param.name); });

// The first half of the pair would be the 45th unit, so the pair goes as a whole. The "y" units
// behind it are not pulled forward into the free place, which leaves 44.
TEST(HoldNameEdit, AMegabytePasteKeepsFortyFiveUnitsAndNoHalfPair) {
    const std::u16string pasted = X(44) + Pair + std::u16string(1 << 20, u'y');
    const std::optional<model::LimitedEdit> edit = model::HoldNameEdit(u"", pasted, pasted.size());
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text, X(44));
}

} // namespace
