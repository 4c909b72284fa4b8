// Reading a nickname on the game's dark panel: the contrast rule, which symbols break it, and Brighten,
// which mends them without touching the rest or lengthening the code.
#include "model/edit_history.h"
#include "model/nick_design.h"
#include "model/readability.h"
#include "model/utf16.h"
#include "support/fake_measurer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using model::Color;
using model::MakeColor;
using model::NickDesign;

constexpr Color Blue = MakeColor(0, 0, 255);    // $00F
constexpr Color DarkRed = MakeColor(136, 0, 0); // $800
constexpr Color Red = MakeColor(255, 0, 0);     // $F00

Color Grey(std::uint8_t level) {
    return MakeColor(level, level, level);
}

struct ContrastRow {
    const char* name;
    Color color;
    double ratio; // against the name box (10, 11, 12), worked out by hand
    bool readable;
};

void PrintTo(const ContrastRow& row, std::ostream* out) {
    *out << row.name;
}

class ContrastTable : public testing::TestWithParam<ContrastRow> {};

TEST_P(ContrastTable, GivesTheRatioAndWhetherItReadsWell) {
    const ContrastRow& row = GetParam();
    EXPECT_NEAR(model::ContrastRatio(row.color, model::NameBoxColor), row.ratio, 0.005);
    EXPECT_NEAR(model::ContrastRatio(model::NameBoxColor, row.color), row.ratio, 0.005); // either way round
    EXPECT_EQ(model::ReadableOnPanel(row.color), row.readable);
}

INSTANTIATE_TEST_SUITE_P(Colors, ContrastTable,
                         testing::Values(ContrastRow{"black", 0, 1.066, false},
                                         ContrastRow{"the default colour", model::DefaultSymbolColor, 12.165,
                                                     true},
                                         ContrastRow{"pure blue", Blue, 2.293, false},
                                         ContrastRow{"dark red", DarkRed, 1.920, false},
                                         ContrastRow{"mid grey", Grey(128), 4.988, true},
                                         ContrastRow{"white", Grey(255), 19.698, true},
                                         ContrastRow{"grey 93, just under 3:1", Grey(93), 2.992, false},
                                         ContrastRow{"grey 94, just over 3:1", Grey(94), 3.038, true}));

TEST(Contrast, BlackOnWhiteIsTheMost) {
    EXPECT_NEAR(model::ContrastRatio(0, Grey(255)), 21.0, 1e-9);
    EXPECT_NEAR(model::ContrastRatio(Red, Red), 1.0, 1e-9);
}

// A nickname with a colour for each symbol, as a player might have left it.
struct Nick {
    const char* name;
    std::u16string text;
    std::vector<Color> colors;
    model::StyleSet styles{};
    std::vector<int> hardToRead;      // the symbols' numbers, worked out by hand
    std::vector<std::u16string> runs; // and the runs they stand in
};

void PrintTo(const Nick& nick, std::ostream* out) {
    *out << nick.name;
}

class BrightenTable : public testing::TestWithParam<Nick> {
protected:
    testing_support::FakeMeasurer measurer;

    NickDesign Design() const {
        const Nick& nick = GetParam();
        NickDesign design(measurer, nick.text);
        for (std::size_t k = 0; k < nick.colors.size(); ++k)
            design.PaintSymbol(static_cast<int>(k) + 1, nick.colors[k]);
        for (model::Style style : {model::Style::Bold, model::Style::Italic})
            design.SetStyle(style, nick.styles.Has(style));
        return design;
    }
};

TEST_P(BrightenTable, NamesTheSymbolsThatAreHardToReadAndTheirRuns) {
    EXPECT_EQ(Design().HardToRead(), GetParam().hardToRead);
    EXPECT_EQ(Design().HardToReadRuns(), GetParam().runs);
}

TEST_P(BrightenTable, LeavesEverySymbolReadableAndTheRestAsItWas) {
    NickDesign design = Design();
    const model::NickSnapshot before = design.Snapshot();
    const std::vector<int> hard = design.HardToRead();
    design.Brighten();
    EXPECT_TRUE(design.HardToRead().empty());
    EXPECT_EQ(design.Text(), before.text);
    EXPECT_EQ(design.Styles(), before.styles);
    EXPECT_LE(design.Code().size(), model::BuildNickCode(before.text, before.colors, before.styles).size());
    for (int i = 1; i <= model::MaxSymbols; ++i) {
        const bool wasHard = std::find(hard.begin(), hard.end(), i) != hard.end();
        const bool secondHalfOfHard = std::find(hard.begin(), hard.end(), i - 1) != hard.end() &&
                                      model::EndsPair(before.text, static_cast<std::size_t>(i - 1));
        if (!wasHard && !secondHalfOfHard) {
            EXPECT_EQ(design.ColorOf(i), before.colors[static_cast<std::size_t>(i - 1)]) << "symbol " << i;
        }
    }
}

TEST_P(BrightenTable, IsOneStepThatUndoTakesBack) {
    NickDesign design = Design();
    const model::NickSnapshot before = design.Snapshot();
    model::EditHistory history(design, [] { return std::int64_t{0}; });
    design.Brighten();
    design.Brighten(); // all reads well now: nothing more
    history.Undo();
    EXPECT_EQ(design.Snapshot(), before);
    EXPECT_FALSE(history.CanUndo());
}

INSTANTIATE_TEST_SUITE_P(
    Nicknames, BrightenTable,
    testing::Values(
        Nick{"all pure blue", u"Blue", {Blue, Blue, Blue, Blue}, {}, {1, 2, 3, 4}, {u"Blue"}},
        Nick{"dark and bright",
             u"BlueRed",
             {Blue, Blue, Blue, Blue, Red, Red, Red},
             {},
             {1, 2, 3, 4},
             {u"Blue"}},
        // A space shows no colour: it is never hard to read, and keeps its own.
        Nick{"a dark space between", u"a b", {Red, Blue, DarkRed}, {}, {3}, {u"b"}},
        // Two colours of one code ($408) are one run in the code, and stay one, though
        // each on its own lies nearest to another colour.
        Nick{"two colours of one code",
             u"ab",
             {MakeColor(60, 0, 128), MakeColor(68, 0, 144)},
             {},
             {1, 2},
             {u"ab"}},
        // Two dark codes side by side, each brightened on its own.
        Nick{"two dark codes", u"abcd", {Blue, Blue, DarkRed, DarkRed}, {}, {1, 2, 3, 4}, {u"abcd"}},
        // A pair is one character, in its first half's colour.
        Nick{"a dark pair", u"a\U0001F600b", {Red, Blue, Blue, Red}, {}, {2}, {u"\U0001F600"}},
        Nick{"with a style", u"Bold", {Blue, Red, Blue, Red}, {model::Style::Bold}, {1, 3}, {u"B", u"l"}},
        // What the game shows is the code's colour: grey 94 is shown as grey 102, grey 93 as 85.
        Nick{"greys either side", u"ab", {Grey(93), Grey(94)}, {}, {1}, {u"a"}}));

TEST(Brighten, KeepsTheHueAsFarAsThePanelAllows) {
    // Worked out by hand over the 4,096 code colours: the nearest in OKLab that reaches 3:1.
    EXPECT_EQ(model::ColorCode(model::BrightenedColors(u"a", {Blue})[0]), "$04F");
    EXPECT_EQ(model::ColorCode(model::BrightenedColors(u"a", {DarkRed})[0]), "$A32");
}

TEST(Brighten, OfANicknameThatReadsWellChangesNothingAndTellsNoOne) {
    testing_support::FakeMeasurer measurer;
    NickDesign design(measurer, model::StartNickname);
    design.PaintSymbol(2, Red);
    int heard = 0;
    design.AddListener([&](const model::DesignChange&) { ++heard; });
    const model::NickSnapshot before = design.Snapshot();
    EXPECT_TRUE(design.HardToRead().empty());
    design.Brighten();
    EXPECT_EQ(design.Snapshot(), before);
    EXPECT_EQ(heard, 0);
}

} // namespace

// A symbol reads as the colour its code shows, not as the colour picked: two colours on either side of
// 3 : 1 whose codes fall on the other side.
TEST(Readability, JudgesASymbolByTheColourItsCodeShows) {
    const struct {
        Color picked;
        bool hardToRead;
    } cases[] = {
        {model::MakeColor(192, 0, 0), true},   // 3.04 : 1 itself, but $B00 shows 2.92 : 1
        {model::MakeColor(0, 60, 249), false}, // 2.83 : 1 itself, but $04F shows 3.07 : 1
    };
    testing_support::FakeMeasurer measurer;
    for (const auto& symbol : cases) {
        NickDesign design(measurer, u"x");
        design.PaintSymbol(1, symbol.picked);
        EXPECT_EQ(design.HardToRead().size(), symbol.hardToRead ? 1u : 0u) << std::hex << symbol.picked;
    }
}
