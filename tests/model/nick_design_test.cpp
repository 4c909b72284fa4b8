/*
 * Checks a NickDesign by editing it and then reading what it lays out and encodes: the labels and
 * their shadows, the frame, the code and the calls to its listeners. A fake measurer gives glyphs
 * fixed widths, so the expected pixels can be worked out by hand from the first label at 46 and a
 * row of 300. Widths are taken when the text or a style is set and kept after that, so a test sets
 * them on the measurer before the edit, or calls Remeasure. Slots count from 1 in the design's own
 * calls and from 0 in the label arrays.
 */
#include "model/nick_design.h"
#include "model/paint_order.h"
#include "support/fake_measurer.h"
#include "support/style_letters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

namespace {

using model::FontFace;
using model::NickDesign;
using model::Style;
using testing_support::FakeMeasurer;

// Left of each shown display label, in slot order.
std::vector<int> Lefts(const NickDesign& design) {
    std::vector<int> lefts;
    // Stops at the length of the text, since the hidden slots after it have places of their own
    // that would lengthen the list.
    for (int i = 0; i < design.Length(); ++i)
        lefts.push_back(design.Layout().DisplayLabels()[static_cast<std::size_t>(i)].left);
    return lefts;
}

// The measurer is declared first because the design is built on it and measures through it. The
// design starts with no text, so that a test can set the widths before any glyph is laid out.
struct NickDesignTest : testing::Test {
    FakeMeasurer measurer;
    NickDesign design{measurer, u""};

    const model::LabelArray& Display() const { return design.Layout().DisplayLabels(); }
    const model::LabelArray& Shadows() const { return design.Layout().ShadowLabels(); }
    // Sets every style on or off, not just those named, so that nothing is left over from the row
    // before when a test goes through a table.
    void SetStyles(const char* letters) {
        const model::StyleSet styles = testing_support::StylesFromLetters(letters);
        for (const auto& [letter, style] : testing_support::StyleLetters)
            design.SetStyle(style, styles.Has(style));
    }
};

// Where one slot stands after laying out a nickname of equal glyphs (and a wider "w", 11 px).
struct SqueezeRow {
    const char* name;
    std::u16string nickname;
    // The width of every glyph that has none of its own; the w keeps its 11.
    int glyphWidth;
    int slot; // 1-based
    int left;
};

// GoogleTest finds this by the type of its argument and prints a failing row by name instead of as
// raw bytes.
void PrintTo(const SqueezeRow& row, std::ostream* out) {
    *out << row.name;
}

// Joins the fixture to the parameter, so a row is tested with the same measurer and design as the
// plain tests use.
struct SqueezeTable : NickDesignTest, testing::WithParamInterface<SqueezeRow> {};

TEST_P(SqueezeTable, StepsShrinkOnlyPastThreeHundredPixels) {
    const SqueezeRow& row = GetParam();
    // The widths go in before the text, because setting the text is what measures the glyphs.
    measurer.defaultWidth = row.glyphWidth;
    measurer.glyphWidths[u'w'] = 11;
    design.SetText(row.nickname);
    EXPECT_EQ(Display()[static_cast<std::size_t>(row.slot - 1)].left, row.left);
}

// Steps are the glyph's width times 300 over the total, cut to a whole pixel, once the total is
// past 300. 29 glyphs of 10 and one of 11 make 301, so 9.97 becomes 9 and slot 2 stands at 55. 40
// glyphs of 10 make 400, so 7.5 becomes 7 and slot 3 stands at 60. Ten of 31 make 310 and a step
// of exactly 30 on paper, but float arithmetic falls just short of it and cuts to 29, so the order
// and type of the sums matter here.
INSTANTIATE_TEST_SUITE_P(
    Rows, SqueezeTable,
    testing::Values(
        SqueezeRow{"ThirtyTenPixelSymbolsAreNotSqueezed", std::u16string(30, u'x'), 10, 2, 56},
        SqueezeRow{"ThreeHundredAndOnePixelsAreSqueezed", std::u16string(29, u'x') + u"w", 10, 2, 55},
        SqueezeRow{"OneFloatScaleTruncatesA31PxStepTo29", std::u16string(10, u'x'), 31, 2, 75},
        SqueezeRow{"FortyTenPixelSymbolsStepSeven", std::u16string(40, u'x'), 10, 3, 60},
        SqueezeRow{"TheFirstRefreshMeasuresRealGlyphsNotSpaces", std::u16string(20, u'x'), 20, 2, 61}),
    [](const testing::TestParamInfo<SqueezeRow>& row) { return std::string(row.param.name); });

TEST_F(NickDesignTest, WidenedGlyphsFitInTheSameRefresh) {
    design.SetText(std::u16string(30, u'x'));
    // 30 glyphs of 14 make 420, and 14 times 300 over 420 is a step of 10. With the widths from
    // before the style, the row would not be squeezed and would run past its end.
    design.SetStyle(Style::Wide, true); // every glyph now measures 14 px
    const std::vector<int> lefts = Lefts(design);
    // 346 is the end of the row, 46 and 300; the last glyph starts at 46 and 29 steps of 10, which
    // is 336.
    EXPECT_LE(lefts[29] + 10, 346);
    EXPECT_EQ(lefts[29], 336);
}

TEST_F(NickDesignTest, FirstRefreshMeasuresRealGlyphsNotSpaces) {
    measurer.defaultWidth = 20; // 20 symbols of 20 px: 400 px, squeezed to 15 px steps
    design.SetText(std::u16string(20, u'x'));
    EXPECT_EQ(Display()[1].left, 61);
}

TEST_F(NickDesignTest, ShadowsSitOneBelowRightAndHideForWideOrTransparent) {
    const struct {
        const char* what;
        const char* styles;
        bool shadowShown;
    } rows[] = {{"plain", "", true}, {"wide", "o", false}, {"transparent", "s", false}};
    design.SetText(u"ab");
    for (const auto& row : rows) {
        // Clears the style of the row before as well, so wide and transparent are each tested
        // alone.
        SetStyles(row.styles);
        for (std::size_t k = 0; k < 2; ++k) {
            const model::LabelRecord& display = Display()[k];
            const model::LabelRecord& shadow = Shadows()[k];
            EXPECT_TRUE(display.visible) << row.what;
            EXPECT_EQ(shadow.visible, row.shadowShown) << row.what;
            // The place, colour and caption are checked in every row: a hidden shadow is still
            // laid out with its label.
            EXPECT_EQ(shadow.left, display.left + 1) << row.what;
            EXPECT_EQ(shadow.top, 223) << row.what;
            EXPECT_EQ(shadow.color, 0u) << row.what;
            EXPECT_EQ(shadow.caption, display.caption) << row.what;
        }
    }
}

TEST_F(NickDesignTest, ItalicWidensBothLabelsByFive) {
    design.SetStyle(Style::Italic, true);
    design.SetText(u"ab");
    // The measured 10 and 5 more, so that the slant is not cut off; the extra does not push the
    // next label along.
    EXPECT_EQ(Display()[0].width, 15);
    EXPECT_EQ(Shadows()[0].width, 15);
    EXPECT_EQ(Display()[1].left, 56); // the step still uses the measured width
}

TEST_F(NickDesignTest, FontFollowsStylePrecedence) {
    const struct {
        const char* what;
        const char* styles;
        FontFace face;
        bool bold;
    } rows[] = {
        {"narrow", "n", FontFace::ArialNarrow, false},
        {"narrow+bold", "nw", FontFace::ArialUnicodeMS, true},
        {"narrow+wide", "no", FontFace::LucidaSansUnicode, true},
    };
    // One glyph is enough, as the font comes from the styles and not from the text. Bold goes
    // before narrow and wide before narrow, and wide is bold even though that style is not ticked.
    design.SetText(u"a");
    for (const auto& row : rows) {
        SetStyles(row.styles);
        EXPECT_EQ(Display()[0].font.face, row.face) << row.what;
        EXPECT_EQ(Display()[0].font.bold, row.bold) << row.what;
    }
}

TEST_F(NickDesignTest, FrameGoesWhereAHiddenSlotWouldStand) {
    design.SetText(u"abc"); // slots 4 and 5 hidden, one space (5 px) wide each
    // Index 4 is slot 5, the second one past the text.
    EXPECT_FALSE(Display()[4].visible);
    // Slot 5 stands after three glyphs of 10 and one space of 5, at 81. The frame starts 13 to the
    // left of the slot's middle, and half of 5 is cut to 2, which gives 70.
    EXPECT_EQ(design.Layout().FrameLeft(5), 46 + 30 + 5 - 13 + 2);
    EXPECT_EQ(design.Layout().FrameLeft(2), 56 - 13 + 5);
    EXPECT_EQ(design.Layout().FrameLeft(0), std::nullopt); // names no slot: the window leaves the frame
    EXPECT_EQ(design.Layout().FrameLeft(46), std::nullopt);
}

TEST_F(NickDesignTest, EmptyNameHidesEverything) {
    // A style is ticked so that the code would have something to hold; with no text it stays empty
    // all the same.
    design.SetStyle(Style::Bold, true);
    design.SetText(u"ab");
    design.SetText(u"");
    EXPECT_EQ(design.Length(), 0);
    for (std::size_t k = 0; k < model::MaxSymbols; ++k) {
        EXPECT_FALSE(Display()[k].visible);
        EXPECT_FALSE(Shadows()[k].visible);
    }
    EXPECT_TRUE(design.Code().empty());
}

TEST_F(NickDesignTest, ColorsBelongToPositionsAndSurviveHiding) {
    design.SetText(u"abc");
    design.PaintSymbol(3, model::MakeColor(255, 0, 0));
    // Slot 3 is hidden here but keeps its red, and the z that comes next takes it over.
    design.SetText(u"ab");
    EXPECT_FALSE(Display()[2].visible);
    design.SetText(u"abz");
    EXPECT_EQ(Display()[2].color, model::MakeColor(255, 0, 0));
    EXPECT_EQ(Display()[2].caption, u"z");
    // The first two symbols have the default colour and need no code; one is written where the
    // colour changes.
    EXPECT_EQ(design.Code(), u"ab$F00z");
}

TEST_F(NickDesignTest, ResetRestoresDefaultLookAndClearsStyles) {
    design.SetText(u"ab");
    SetStyles("lsiwon");
    // Black, which differs from the default, so the reset has a colour to put back.
    design.PaintSymbol(1, 0);
    design.Reset();
    EXPECT_EQ(design.ColorOf(1), model::DefaultSymbolColor);
    EXPECT_EQ(design.Layout().Slot(1).font, model::FontSpec{});
    EXPECT_TRUE(design.Styles().Empty());
}

TEST_F(NickDesignTest, FullNameShowsAllSlotsAndLongerNamesStopAt45) {
    design.SetText(std::u16string(60, u'x'));
    EXPECT_EQ(design.Length(), 45);
    EXPECT_TRUE(Display()[44].visible);
    // Default colours and no styles add nothing to the text, so the code is as long as the 45
    // symbols.
    EXPECT_EQ(design.Code().size(), 45u);
}

// A pair takes two slots, as the game counts it, but shows and measures as one character on the first.
TEST_F(NickDesignTest, APairShowsWholeOnItsFirstSlot) {
    // The width is looked up under the first half of the pair and stands for the whole character.
    measurer.glyphWidths[0xD83D] = 20;
    // The literal is split because a b right after the escape would be read as one more
    // hexadecimal digit. The second escape is a half with no partner, which gets a label of its
    // own.
    design.SetText(u"A\U0001F600\xDE01"
                   u"b");
    EXPECT_EQ(design.Length(), 5);
    const std::u16string captions[] = {u"A", u"\U0001F600", u"", u"\xDE01", u"b"};
    // The pair at 56 is 20 wide, so its second half stands at 76 with no width, and the lone half
    // after it starts at the same place. That one is 10 wide, which puts the b at 86.
    const int lefts[] = {46, 56, 76, 76, 86};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(Display()[k].caption, captions[k]) << "label " << k + 1;
        EXPECT_EQ(Shadows()[k].caption, captions[k]) << "label " << k + 1;
        EXPECT_EQ(Display()[k].left, lefts[k]) << "label " << k + 1;
    }
    EXPECT_EQ(design.Code(), u"A\U0001F600\xDE01"
                             u"b");
    // A slot of no width has its middle at its left edge, so nothing is added to the 13.
    EXPECT_EQ(design.Layout().FrameLeft(3), 76 - 13);
}

// Every colour tool can give a pair's halves different colours; the code keeps each pair whole.
TEST_F(NickDesignTest, EveryToolLeavesPairsWholeInTheCode) {
    constexpr model::Color Red = model::MakeColor(255, 0, 0);
    constexpr model::Color Blue = model::MakeColor(0, 0, 255);
    const std::pair<const char*, std::function<void(NickDesign&)>> tools[] = {
        {"gradient",
         [](NickDesign& d) {
             d.PaintGradientStop(2, 0, {1, 0, Red, Blue});
         }},
        {"segments", [](NickDesign& d) { d.PaintSegment(5, 2, Blue); }},
        {"one symbol", [](NickDesign& d) { d.PaintSymbol(4, Red); }},
        {"random", [](NickDesign& d) { d.PaintRandomColors(); }},
    };
    const std::u16string emoji = u"\U0001F600";
    for (const auto& [tool, paint] : tools) {
        design.Reset();
        // The two pairs take slots 1 to 4 and the letters 5 and 6. The symbol tool paints slot 4,
        // the second half of the second pair.
        design.SetText(emoji + emoji + u"ab");
        paint(design);
        const std::u16string& code = design.Code();
        const std::size_t first = code.find(emoji);
        EXPECT_NE(first, std::u16string::npos) << tool;
        // Searches on from two units later, the length of the first pair, to find the second. A
        // colour code between the halves would make either search fail.
        EXPECT_NE(code.find(emoji, first + 2), std::u16string::npos) << tool;
    }
}

TEST_F(NickDesignTest, UnchangedGlyphsAreNotMeasuredAgain) {
    design.SetText(std::u16string(45, u'x'));
    // Counted after the text is laid out, so any further call would come from painting, which
    // changes a colour and no width.
    const int before = measurer.calls;
    design.PaintSymbol(1, 0);
    EXPECT_EQ(measurer.calls, before);
}

// Fonts that arrive after the design was laid out measure otherwise: remeasured, the preview squeezes the
// wider glyphs, and the slots past the text take the new widths too.
TEST_F(NickDesignTest, RemeasuringLaysTheGlyphsOutInTheirNewWidths) {
    design.SetText(std::u16string(20, u'x')); // 200 px at 10 px a glyph
    // The listener comes in after the text is set, so the list holds nothing but what Remeasure
    // tells.
    std::vector<model::EditKind> heard;
    design.AddListener([&heard](const model::DesignChange& change) { heard.push_back(change.kind); });
    measurer.defaultWidth = 20; // 400 px, squeezed into 300: a step of 15
    measurer.spaceWidth = 7;
    EXPECT_EQ(Lefts(design)[1], 56); // nothing measures again until asked
    design.Remeasure();
    EXPECT_EQ(Lefts(design)[1], 61);
    EXPECT_EQ(Lefts(design)[19], 331);
    // The label keeps the full 20 though the steps are 15: squeezing moves glyphs closer together
    // and does not make them narrower.
    EXPECT_EQ(Display()[1].width, 20);
    EXPECT_EQ(design.Layout().Slot(45).width, 7);
    EXPECT_EQ(heard, std::vector<model::EditKind>{model::EditKind::Other});
    design.Remeasure(); // the same widths again: no change
    EXPECT_EQ(heard.size(), 1u);
}

// The window refreshes and the history records a step once for each edit, and only for an edit; the
// kind tells the history which edits may join the step before.
TEST_F(NickDesignTest, EachEditTellsTheListenersOnceWithItsKind) {
    using model::EditKind;
    // Set before the listener is added, so that it is not heard as an edit.
    design.SetText(u"abc");
    std::vector<EditKind> heard;
    design.AddListener([&heard](const model::DesignChange& change) { heard.push_back(change.kind); });
    // The edits run in this order on one design, each on what the last one left, and each has to
    // change something or nothing is told. A new row must differ from the state before it.
    const std::tuple<const char*, std::function<void()>, EditKind> edits[] = {
        {"typing", [&] { design.SetText(u"abcde", EditKind::Typing); }, EditKind::Typing},
        {"paste", [&] { design.SetText(u"abcdeXY", EditKind::Paste); }, EditKind::Paste},
        {"symbol insertion", [&] { design.SetText(u"abcdeXY★", EditKind::SymbolInsertion); },
         EditKind::SymbolInsertion},
        {"text of no kind said", [&] { design.SetText(u"abcd"); }, EditKind::Other},
        {"style", [&] { design.SetStyle(Style::Bold, true); }, EditKind::Other},
        {"segment", [&] { design.PaintSegment(2, 1, 0); }, EditKind::Other},
        {"gradient stop",
         [&] {
             design.PaintGradientStop(3, 2, {2, 0, 0xFF0000, 0});
         },
         EditKind::Other},
        {"symbol", [&] { design.PaintSymbol(2, model::MakeColor(0, 0, 255)); }, EditKind::Other},
        {"random", [&] { design.PaintRandomColors(); }, EditKind::Other},
        {"reset", [&] { design.Reset(); }, EditKind::Other},
        {"load", [&] { design.LoadCode(u"$F00Red"); }, EditKind::Load},
        {"restore",
         [&] {
             design.Restore({u"x", model::DefaultColors(), {}, std::nullopt});
         },
         EditKind::Restore},
    };
    for (const auto& [what, edit, kind] : edits) {
        heard.clear();
        edit();
        EXPECT_EQ(heard, std::vector<EditKind>{kind}) << what;
    }
    // The longest text and a style make 47 characters even in one colour, so Fit below has a code
    // that is too long but no recolouring that would help, and must tell nothing.
    design.SetText(std::u16string(45, u'x'));
    design.SetStyle(Style::Italic, true); // "$i" and the text: over 45 in any colouring
    heard.clear();
    design.SetText(std::u16string(45, u'x')); // the same text
    design.LoadCode(u"$F00$i");               // holds no nickname
    design.Fit();
    // Picks that change nothing are no edits.
    design.PaintSymbol(99, model::MakeColor(0, 0, 255)); // names no symbol
    design.PaintSymbol(1, design.ColorOf(1));            // the colour it has
    design.SetStyle(Style::Italic, true);                // ticked already
    EXPECT_TRUE(heard.empty());
}

TEST_F(NickDesignTest, ARestoredSnapshotIsTheDesignAgain) {
    design.SetText(u"Hello");
    design.SetStyle(Style::Italic, true);
    design.PaintSegment(2, 2, model::MakeColor(0, 255, 0));
    const model::NickSnapshot before = design.Snapshot();
    const std::u16string code = design.Code();
    // Differs in text, style and colour, so a restore that left out any of the three would show.
    design.LoadCode(u"$o$00FOther");
    // Without this the test could pass with a load that did nothing.
    ASSERT_NE(design.Snapshot(), before);
    design.Restore(before);
    EXPECT_EQ(design.Snapshot(), before);
    EXPECT_EQ(design.Code(), code);
}

TEST_F(NickDesignTest, TheTextIsHeldTo45UnitsAndNeverCutThroughAPair) {
    // 44 and a pair make 46 units. A plain cut at 45 would keep half the pair, so the whole pair
    // goes and 44 are left.
    design.SetText(std::u16string(44, u'x') + u"\U0001F600");
    EXPECT_EQ(design.Text(), std::u16string(44, u'x'));
    // Here the pair ends exactly at 45 and stays; the y after it is dropped.
    design.SetText(std::u16string(43, u'x') + u"\U0001F600y");
    EXPECT_EQ(design.Length(), 45);
}

} // namespace

namespace {

TEST(DisplayPaintOrder, FollowsTheLabelNamesInDescendingTextOrder) {
    const auto& order = model::DisplayPaintOrder();
    // The names sort as text, so 45 to 40 come between 5 and 4, and 39 to 30 between 4 and 3. That
    // is 5 single digits, then 6 names, which puts 4 at index 11.
    const std::vector<int> head(order.begin(), order.begin() + 7);
    EXPECT_EQ(head, (std::vector<int>{9, 8, 7, 6, 5, 45, 44}));
    EXPECT_EQ(order[11], 4); // after 45..40
    EXPECT_EQ(order[12], 39);
    EXPECT_EQ(order[43], 10);
    // The name that sorts last is painted last and so covers the labels painted before it.
    EXPECT_EQ(order[44], 1); // on top
}

} // namespace

TEST_F(NickDesignTest, TheCodeIsOverTheLimitOneCharacterPastIt) {
    design.SetText(std::u16string(45, u'x'));
    EXPECT_FALSE(design.OverLimit()); // exactly 45 is still within it
    design.SetStyle(Style::Italic, true);
    // The style's code adds two characters to the 45.
    EXPECT_EQ(design.Code().size(), 47u);
    EXPECT_TRUE(design.OverLimit());
    // 43 and the two of the style are exactly 45 again; one more symbol makes 46, the first length
    // over the limit.
    design.SetText(std::u16string(43, u'x'));
    EXPECT_FALSE(design.OverLimit());
    design.SetText(std::u16string(44, u'x'));
    EXPECT_TRUE(design.OverLimit());
}
