/*
 * Checks how a nickname code is read back into text, colours and styles, and how the load reports
 * what it could not keep. Tables of hand-written rows drive three parameterized tests: one for the
 * loader's result, one for telling a code from an ordinary name, and one for the order in which
 * changes are listed. The change flags are combined into a bit mask that both the loader rows and
 * the order rows use. A last test builds codes from pseudo-random names, colours and styles, and
 * requires each to load without changes and to build the same code again.
 */
#include "model/code_loader.h"
#include "model/nick_code.h"
#include "support/style_letters.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using model::LoadChange;

// Each symbol's colour as its code, "D" where it is the default colour itself.
std::string Colors(const model::LoadedNick& nick) {
    // Entries are separated by single spaces, and a nickname without symbols gives an empty
    // string. The default is recognised by its exact colour value, not by its code, so a close
    // colour such as $FB2 is spelled out.
    std::string colors;
    for (model::Color color : nick.colors)
        colors += (colors.empty() ? "" : " ") +
                  (color == model::DefaultSymbolColor ? "D" : model::ColorCode(color));
    return colors;
}

// One code and everything the loader must make of it. The fields are compared for equality, so a
// change flag too many fails the row just as a missing one does.
struct LoadRow {
    const char* name;
    std::u16string code;
    std::u16string text;
    // In the format of Colors, with one entry for each UTF-16 unit: a pair takes two, so "A1😀"
    // needs four.
    std::string colors;
    // The letters of the styles that are on, in the form LettersOfStyles gives them; empty for
    // none.
    std::string boxes;
    unsigned changes;
};

// Google Test finds this overload through the argument's type and prints the row's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const LoadRow& row, std::ostream* out) {
    *out << row.name;
}

// The enumerators are masks already, so the value is only converted, not shifted; rows join
// several with |.
constexpr unsigned Bit(LoadChange change) {
    return static_cast<unsigned>(change);
}

class LoadTable : public testing::TestWithParam<LoadRow> {};

// Uses EXPECT throughout, so a failing row shows all its differences at once.
TEST_P(LoadTable, ReadsTextColorsStylesAndWhatChanged) {
    const LoadRow& row = GetParam();
    const model::LoadedNick nick = model::LoadNickCode(row.code);
    EXPECT_EQ(nick.text, row.text);
    EXPECT_EQ(Colors(nick), row.colors);
    EXPECT_EQ(testing_support::LettersOfStyles(nick.styles), row.boxes);
    EXPECT_EQ(nick.changes, row.changes);
}

// Some rows worth tracing: in "$F00a $00Fb" the space takes $F00, the colour in force when it is
// read. In "$F0x" the x is no hex digit, so the colour becomes $F00 and x stays as text. In
// "$i$ta$zb" the late $z ends the capitals, but the italic style set before the first symbol
// remains. The literal after "a$\xD83D" is split because a hex escape takes in all hex digits that
// follow, and b is one. Names become part of the test names, so they must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Rows, LoadTable,
    testing::Values(
        LoadRow{"PlainText", u"abc", u"abc", "D D D", "", 0},
        LoadRow{"ColourThenDefault", u"$F00a$gb", u"ab", "$F00 D", "", 0},
        LoadRow{"LowerCaseDigits", u"$f0aab", u"ab", "$F0A $F0A", "", 0},
        LoadRow{"NearDefaultIsNotTheDefault", u"$FB2a$gb", u"ab", "$FB2 D", "", 0},
        LoadRow{"DoubledDollar", u"a$$b", u"a$b", "D D D", "", 0},
        LoadRow{"SpaceTakesTheColourInForce", u"$F00a $00Fb", u"a b", "$F00 $F00 $00F", "", 0},
        LoadRow{"StylesBeforeTheFirstSymbol", u"$l$s$i$wab", u"ab", "D D", "lsiw", 0},
        LoadRow{"StyleLettersInEitherCase", u"$O$Nab", u"ab", "D D", "on", 0},
        LoadRow{"StyleAfterTheFirstSymbolIsDropped", u"a$ib", u"ab", "D D", "",
                Bit(LoadChange::StyleAfterFirstSymbol)},
        LoadRow{"ResetBeforeTheFirstSymbolClears", u"$i$F00$zab", u"ab", "D D", "", 0},
        LoadRow{"NormalWidthEndsBold", u"$w$i$mab", u"ab", "D D", "i", 0},
        LoadRow{"NormalWidthEndsNarrow", u"$n$mab", u"ab", "D D", "", 0},
        LoadRow{"NormalWidthKeepsWide", u"$o$mab", u"ab", "D D", "o", 0},
        LoadRow{"ResetAfterTheFirstSymbolSetsTheDefaultColour", u"$F00ab$zcd", u"abcd", "$F00 $F00 D D", "",
                Bit(LoadChange::StyleAfterFirstSymbol)},
        LoadRow{"ResetAfterTheFirstSymbolEndsCapitals", u"$i$ta$zb", u"Ab", "D D", "i",
                Bit(LoadChange::StyleAfterFirstSymbol) | Bit(LoadChange::Capitals)},
        LoadRow{"CapitalsLatinAndCyrillic", u"a$tbж1", u"aBЖ1", "D D D D", "", Bit(LoadChange::Capitals)},
        LoadRow{"CapitalsOfEveryLetterThatHasOne", u"$tāÿςάґѡǆ", u"ĀŸΣΆҐѠǄ", "D D D D D D D", "",
                Bit(LoadChange::Capitals)},
        LoadRow{"CapitalsChangingNothingAreNoChange", u"$tA1😀", u"A1😀", "D D D D", "", 0},
        LoadRow{"CapitalsOnlyCutOffAreNoChange", std::u16string(45, u'X') + u"$tab", std::u16string(45, u'X'),
                "D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D",
                "", Bit(LoadChange::TooLong)},
        LoadRow{"LinkTargetDropped", u"$l[http://x.y]ab", u"ab", "D D", "l", Bit(LoadChange::LinkTarget)},
        LoadRow{"LinkTargetWithoutItsBracketIsText", u"$l[ab", u"[ab", "D D D", "l",
                Bit(LoadChange::UnclosedLinkTarget)},
        LoadRow{"TheDesignersLinkBeforeABracket", u"$l$g[x]Name", u"[x]Name", "D D D D D D D", "l", 0},
        LoadRow{"OtherLinkCodeTargetDropped", u"$H[x]ab", u"ab", "D D", "l", Bit(LoadChange::LinkTarget)},
        LoadRow{"UnknownCode", u"a$qb", u"ab", "D D", "", Bit(LoadChange::UnknownCode)},
        LoadRow{"DollarBeforeAPairDropsItWhole", u"a$\U0001F600b", u"ab", "D D", "",
                Bit(LoadChange::UnknownCode)},
        LoadRow{"DollarBeforeALoneHighHalf",
                u"a$\xD83D"
                u"b",
                u"ab", "D D", "", Bit(LoadChange::UnknownCode)},
        LoadRow{"DollarAtTheEnd", u"ab$", u"ab", "D D", "", Bit(LoadChange::UnknownCode)},
        LoadRow{"ShortColourReadsMissingDigitsAsZero", u"$F0x", u"x", "$F00", "",
                Bit(LoadChange::ShortColor)},
        LoadRow{"TooLong", std::u16string(50, u'x'), std::u16string(45, u'x'),
                "D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D",
                "", Bit(LoadChange::TooLong)},
        LoadRow{"TooLongCutBeforeAPair", std::u16string(44, u'x') + u"\U0001F600", std::u16string(44, u'x'),
                "D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D D", "",
                Bit(LoadChange::TooLong)},
        LoadRow{"OnlyTheFirstLine", u"ab\r\ncd", u"ab", "D D", "", Bit(LoadChange::ExtraLines)},
        LoadRow{"ATrailingLineBreakIsNoChange", u"ab\n", u"ab", "D D", "", 0},
        LoadRow{"ControlCharactersDropped", u"a\tb\x7f", u"ab", "D D", "",
                Bit(LoadChange::ControlCharacters)},
        LoadRow{"NoSymbolAtAll", u"$F00$i", u"", "", "", 0}),
    [](const testing::TestParamInfo<LoadRow>& row) { return std::string(row.param.name); });

// A text and whether it should be taken for a code rather than for an ordinary name.
struct LooksLikeCodeRow {
    const char* name;
    std::u16string text;
    bool code;
};

void PrintTo(const LooksLikeCodeRow& row, std::ostream* out) {
    *out << row.name;
}

class LooksLikeCodeTable : public testing::TestWithParam<LooksLikeCodeRow> {};

TEST_P(LooksLikeCodeTable, OneLineWithACodeTheGameShows) {
    EXPECT_EQ(model::LooksLikeNickCode(GetParam().text), GetParam().code);
}

// A colour counts anywhere in the line but needs three hex digits: "Money$BAD" has B, A and D,
// while "Bad$ass" stops at the first s. A style or reset counts only before the first symbol, so
// "Ca$iNo" is a name. In "$$F00" the doubled dollar is a literal one, which leaves F00 as text. A
// line break is accepted at the end but not between two lines.
INSTANTIATE_TEST_SUITE_P(Rows, LooksLikeCodeTable,
                         testing::Values(LooksLikeCodeRow{"Colours", u"$F00Red$0F0Green", true},
                                         LooksLikeCodeRow{"AColourAfterText", u"Money$BAD", true},
                                         LooksLikeCodeRow{"AStyleAtTheHead", u"$wBold", true},
                                         LooksLikeCodeRow{"AResetAtTheHead", u"$zName", true},
                                         LooksLikeCodeRow{"ATrailingLineBreak", u"$F00Red\n", true},
                                         LooksLikeCodeRow{"PlainText", u"Name", false},
                                         LooksLikeCodeRow{"ADollarInAName", u"Ca$h", false},
                                         LooksLikeCodeRow{"AStyleAfterTheFirstSymbol", u"Ca$iNo", false},
                                         LooksLikeCodeRow{"AShortColour", u"Bad$ass", false},
                                         LooksLikeCodeRow{"ADoubledDollar", u"$$F00", false},
                                         LooksLikeCodeRow{"TwoLines", u"$F00Red\n$0F0Green", false}),
                         [](const testing::TestParamInfo<LooksLikeCodeRow>& row) {
                             return std::string(row.param.name);
                         });

struct NoteOrderRow {
    const char* name;
    unsigned changes;
    // Compared as a whole vector, so both the order and the number of entries matter.
    std::vector<LoadChange> inNoteOrder;
};

void PrintTo(const NoteOrderRow& row, std::ostream* out) {
    *out << row.name;
}

class NoteOrderTable : public testing::TestWithParam<NoteOrderRow> {};

// Sets only the mask on an empty LoadedNick; no code is loaded, so combinations that no single
// text would produce can be tested too.
TEST_P(NoteOrderTable, CodesFirstThenTheText) {
    model::LoadedNick loaded;
    loaded.changes = GetParam().changes;
    EXPECT_EQ(model::ChangesInNoteOrder(loaded), GetParam().inNoteOrder);
}

// The masks name their flags in another order than the expected lists, which shows that the result
// does not follow the way they were joined. 0x1FF has its low nine bits set, one for each of the
// nine changes listed; a new LoadChange needs both the mask and that list extended.
INSTANTIATE_TEST_SUITE_P(
    Rows, NoteOrderTable,
    testing::Values(
        NoteOrderRow{"NoneWhenTheLoadKeptEverything", 0, {}},
        NoteOrderRow{"TheStylesBeforeTheLength",
                     Bit(LoadChange::TooLong) | Bit(LoadChange::StyleAfterFirstSymbol),
                     {LoadChange::StyleAfterFirstSymbol, LoadChange::TooLong}},
        NoteOrderRow{"TheLinkBeforeUnknownCodesBeforeColours",
                     Bit(LoadChange::ShortColor) | Bit(LoadChange::UnknownCode) | Bit(LoadChange::LinkTarget),
                     {LoadChange::LinkTarget, LoadChange::UnknownCode, LoadChange::ShortColor}},
        NoteOrderRow{"EveryChange",
                     0x1FF,
                     {LoadChange::StyleAfterFirstSymbol, LoadChange::Capitals, LoadChange::LinkTarget,
                      LoadChange::UnclosedLinkTarget, LoadChange::UnknownCode, LoadChange::ShortColor,
                      LoadChange::TooLong, LoadChange::ExtraLines, LoadChange::ControlCharacters}}),
    [](const testing::TestParamInfo<NoteOrderRow>& row) { return std::string(row.param.name); });

// For any designer state, its code loads to a state whose code is the same, with every symbol that is
// not a space or the second half of a pair under the code of its own colour.
TEST(LoadNickCodeProperty, TheDesignersOwnCodeLoadsBackToItself) {
    // The seed is fixed and the standard defines this generator's output, so a round number in a
    // failure message leads to the same case on the next run.
    std::mt19937 random(20261215);
    // Strings rather than single units, because the last two entries are surrogate pairs. The
    // dollar and the brackets are there because they have a meaning of their own in a code.
    const std::u16string characters[] = {u"a",      u"b",      u" ",          u"$",         u"Ж",
                                         u"η",      u"\u00A0", u"&",          u"[",         u"]",
                                         u"\u0915", u"\u093C", u"\U0001F600", u"\U0001D11E"};
    for (int round = 0; round < 20000; ++round) {
        model::ColorArray colors{};
        std::u16string name;
        // From 0 to 45, so both the empty name and a full one occur.
        const std::size_t length = random() % 46;
        // Fills the name to exactly the chosen length without splitting a pair. With 44 of 45
        // units filled, a pair would make 46, so it is passed over and another character is drawn.
        while (name.size() < length) {
            const std::u16string& character = characters[random() % std::size(characters)];
            if (name.size() + character.size() <= length)
                name += character;
        }
        // About a third of the units get exactly the default colour, so that changes to and from
        // it are common. The second half of a pair gets a colour of its own, which may differ from
        // that of the first.
        for (std::size_t k = 0; k < length; ++k)
            colors[k] = random() % 3 == 0 ? model::DefaultSymbolColor
                                          : static_cast<model::Color>(random() & 0xFFFFFF);
        const model::StyleSet styles = testing_support::StylesFromBits(random());
        const std::u16string code = model::BuildNickCode(name, colors, styles);

        const model::LoadedNick loaded = model::LoadNickCode(code);
        ASSERT_EQ(loaded.text, name) << "round " << round;
        ASSERT_EQ(loaded.changes, 0u) << "round " << round;
        model::ColorArray reloaded{};
        for (std::size_t k = 0; k < loaded.text.size(); ++k) {
            reloaded[k] = loaded.colors[k];
            // Names here hold only whole pairs, so a low surrogate is bound to be the second half
            // of one.
            const bool secondHalf = k > 0 && name[k] >= 0xDC00 && name[k] <= 0xDFFF;
            // A space or second half comes back with the colour in force, not its own, so its
            // colour cannot be compared.
            if (name[k] != u' ' && !secondHalf) {
                // Compares the codes, not the colour values: a code has one hex digit per channel,
                // so the 24-bit colour does not survive the trip in full.
                ASSERT_EQ(model::ColorCode(loaded.colors[k]), model::ColorCode(colors[k]))
                    << "round " << round;
            }
        }
        // Also covers the styles, which are not compared directly, and shows that the colours
        // skipped above make no difference to the code.
        ASSERT_EQ(model::BuildNickCode(loaded.text, reloaded, loaded.styles), code) << "round " << round;
    }
}

} // namespace
