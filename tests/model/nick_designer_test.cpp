/*
 * Drives a NickDesigner through RefreshPreview with a fake measurer, so glyph widths are fixed
 * numbers, and checks what the call leaves behind: label positions, captions, fonts, shadows, the
 * frame and the generated code. Styles, colours and widths are set before the refresh that should
 * show them. The row starts at 46 px and each label stands after the steps of those before it; the
 * steps shrink once the measured widths total more than 300 px. The order in which labels are
 * painted is checked at the end without a designer.
 */
#include "model/fills.h"
#include "model/nick_designer.h"
#include "model/paint_order.h"
#include "support/fake_measurer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using model::FontFace;
using model::NickDesigner;
using testing_support::FakeMeasurer;

// Left of each shown display label, in slot order.
std::vector<int> Lefts(const NickDesigner& designer) {
    std::vector<int> lefts;
    for (int i = 0; i < designer.Nickname.SymbolCount; ++i)
        lefts.push_back(designer.DisplayLabels[static_cast<std::size_t>(i)].left);
    return lefts;
}

// The measurer is declared first because members are constructed in declaration order and the
// designer is built from it. Tests change its widths afterwards, and the next refresh sees them.
struct NickDesignerTest : testing::Test {
    FakeMeasurer measurer;
    NickDesigner designer{measurer};

    void Refresh(const std::u16string& name, int selected = 1) { designer.RefreshPreview(name, selected); }
};

// Where one slot stands after laying out a nickname of equal glyphs (and a wider "w", 11 px).
struct SqueezeRow {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    std::u16string nickname;
    int glyphWidth;
    int slot; // 1-based
    int left;
};

// GoogleTest finds this through the row's namespace, so it must stay beside the type; without it a
// failing row is printed as raw bytes.
void PrintTo(const SqueezeRow& row, std::ostream* out) {
    *out << row.name;
}

// Uses WithParamInterface because the fixture already derives from testing::Test; TestWithParam
// would bring in a second Test base.
struct SqueezeTable : NickDesignerTest, testing::WithParamInterface<SqueezeRow> {};

TEST_P(SqueezeTable, StepsShrinkOnlyPastThreeHundredPixels) {
    const SqueezeRow& row = GetParam();
    // Widths are set before the refresh that measures them, since glyphs already measured are not
    // measured again.
    measurer.defaultWidth = row.glyphWidth;
    measurer.glyphWidths[u'w'] = 11;
    Refresh(row.nickname);
    EXPECT_EQ(designer.DisplayLabels[static_cast<std::size_t>(row.slot - 1)].left, row.left);
}

// Each step is the glyph width times 300 / total, cut to a whole pixel. With 29 "x" and one "w"
// the total is 301, so 10 px becomes 9 and slot 2 stands at 46 + 9 = 55. Forty symbols total 400:
// 7.5 becomes 7, and slot 3 stands at 46 + 14 = 60. Ten of 31 px total 310, where the exact
// product is 30 but float rounding falls just below it, giving 29 and 75; a change to double or to
// integer arithmetic can move that row.
INSTANTIATE_TEST_SUITE_P(
    Rows, SqueezeTable,
    testing::Values(
        SqueezeRow{"ThirtyTenPixelSymbolsAreNotSqueezed", std::u16string(30, u'x'), 10, 2, 56},
        SqueezeRow{"ThreeHundredAndOnePixelsAreSqueezed", std::u16string(29, u'x') + u"w", 10, 2, 55},
        SqueezeRow{"OneFloatScaleTruncatesA31PxStepTo29", std::u16string(10, u'x'), 31, 2, 75},
        SqueezeRow{"FortyTenPixelSymbolsStepSeven", std::u16string(40, u'x'), 10, 3, 60},
        SqueezeRow{"TheFirstRefreshMeasuresRealGlyphsNotSpaces", std::u16string(20, u'x'), 20, 2, 61}),
    [](const testing::TestParamInfo<SqueezeRow>& row) { return std::string(row.param.name); });

// The second refresh must take its scale from the new widths: 30 * 14 = 420 px, so the step is 14
// * 300 / 420 = 10 and the last label stands at 46 + 29 * 10 = 336. With the old total of 300
// there would be no squeeze, and 14 px steps would put it at 452.
TEST_F(NickDesignerTest, WidenedGlyphsFitInTheSameRefresh) {
    Refresh(std::u16string(30, u'x'));
    designer.Styles.StyleWide = true; // every glyph now measures 14 px
    Refresh(std::u16string(30, u'x'));
    const std::vector<int> lefts = Lefts(designer);
    // 346 is the row's start, 46, plus the 300 px it may fill.
    EXPECT_LE(lefts[29] + 10, 346);
    EXPECT_EQ(lefts[29], 336);
}

// Twenty spaces of 5 px would total only 100 and cause no squeeze, so a second label at 61 shows
// that the total came from the real glyphs.
TEST_F(NickDesignerTest, FirstRefreshMeasuresRealGlyphsNotSpaces) {
    measurer.defaultWidth = 20; // 20 symbols of 20 px: 400 px, squeezed to 15 px steps
    Refresh(std::u16string(20, u'x'));
    EXPECT_EQ(designer.DisplayLabels[1].left, 61);
}

TEST_F(NickDesignerTest, ShadowsSitOneBelowRightAndHideForWideOrTransparent) {
    const struct {
        const char* what;
        bool wide;
        bool transparent;
        bool shadowShown;
    } rows[] = {
        {"plain", false, false, true}, {"wide", true, false, false}, {"transparent", false, true, false}};
    for (const auto& row : rows) {
        // One designer serves all the rows, so the flags of the row before must be cleared.
        designer.Styles = {};
        designer.Styles.StyleWide = row.wide;
        designer.Styles.StyleTransparent = row.transparent;
        Refresh(u"ab");
        for (std::size_t k = 0; k < 2; ++k) {
            const model::LabelRecord& display = designer.DisplayLabels[k];
            const model::LabelRecord& shadow = designer.ShadowLabels[k];
            EXPECT_TRUE(display.visible) << row.what;
            EXPECT_EQ(shadow.visible, row.shadowShown) << row.what;
            EXPECT_EQ(shadow.left, display.left + 1) << row.what;
            EXPECT_EQ(shadow.top, 223) << row.what;
            EXPECT_EQ(shadow.color, 0u) << row.what;
            EXPECT_EQ(shadow.caption, display.caption) << row.what;
        }
    }
}

// A step of 15 would put the second label at 61; 56 shows that the extra 5 px stay out of the
// layout.
TEST_F(NickDesignerTest, ItalicWidensBothLabelsByFive) {
    designer.Styles.StyleItalic = true;
    Refresh(u"ab");
    EXPECT_EQ(designer.DisplayLabels[0].width, 15);
    EXPECT_EQ(designer.ShadowLabels[0].width, 15);
    EXPECT_EQ(designer.DisplayLabels[1].left, 56); // the step still uses the measured width
}

TEST_F(NickDesignerTest, FontFollowsStylePrecedence) {
    // The flags are given by position: narrow is first, wide second and bold fourth, so reordering
    // the fields changes these rows. In the last row the font comes out bold although the bold
    // flag is off.
    const struct {
        const char* what;
        model::StyleFlags flags;
        FontFace face;
        bool bold;
    } rows[] = {
        {"narrow", {true, false, false, false, false, false}, FontFace::ArialNarrow, false},
        {"narrow+bold", {true, false, false, true, false, false}, FontFace::ArialUnicodeMS, true},
        {"narrow+wide", {true, true, false, false, false, false}, FontFace::LucidaSansUnicode, true},
    };
    for (const auto& row : rows) {
        designer.Styles = row.flags;
        Refresh(u"a");
        EXPECT_EQ(designer.DisplayLabels[0].font.face, row.face) << row.what;
        EXPECT_EQ(designer.DisplayLabels[0].font.bold, row.bold) << row.what;
    }
}

TEST_F(NickDesignerTest, FrameGoesWhereAHiddenSlotWouldStand) {
    Refresh(u"abc", 5); // slots 4 and 5 hidden, one space (5 px) wide each
    EXPECT_FALSE(designer.DisplayLabels[4].visible);
    // Slot 5 starts after three 10 px glyphs and one hidden 5 px slot, at 81. The frame goes 13 px
    // left of that plus half the slot's width, where 5 / 2 is cut to 2, giving 70.
    EXPECT_EQ(designer.FrameLeft, 46 + 30 + 5 - 13 + 2);
    Refresh(u"abc", 2);
    EXPECT_EQ(designer.FrameLeft, 56 - 13 + 5);
    Refresh(u"abc", 0); // names no slot: the frame stays
    EXPECT_EQ(designer.FrameLeft, 48);
}

// The first refresh shows two labels so that the second has something to hide. Bold stays on, yet
// the code must be empty: a style without symbols writes nothing.
TEST_F(NickDesignerTest, EmptyNameHidesEverything) {
    designer.Styles.StyleBold = true;
    Refresh(u"ab");
    Refresh(u"");
    EXPECT_EQ(designer.Nickname.SymbolCount, 0);
    for (std::size_t k = 0; k < model::MaxSymbols; ++k) {
        EXPECT_FALSE(designer.DisplayLabels[k].visible);
        EXPECT_FALSE(designer.ShadowLabels[k].visible);
    }
    EXPECT_TRUE(designer.Code.empty());
}

TEST_F(NickDesignerTest, ColoursBelongToPositionsAndSurviveHiding) {
    Refresh(u"abc");
    designer.Slot(3).color = model::MakeColor(255, 0, 0);
    Refresh(u"ab");
    EXPECT_FALSE(designer.DisplayLabels[2].visible);
    // A different character in slot 3 takes the red left there, and the code gains "$F00" just
    // before it; the first two keep the default colour and add nothing.
    Refresh(u"abz");
    EXPECT_EQ(designer.DisplayLabels[2].color, model::MakeColor(255, 0, 0));
    EXPECT_EQ(designer.DisplayLabels[2].caption, u"z");
    EXPECT_EQ(designer.Code, u"ab$F00z");
}

TEST_F(NickDesignerTest, ResetAllRestoresDefaultLookAndClearsFlags) {
    designer.Styles = {true, true, true, true, true, true};
    designer.Slot(1).color = 0;
    // No refresh follows, so the slots and flags must be reset by this call itself.
    designer.ResetAll();
    EXPECT_EQ(designer.Slot(1).color, model::DefaultSymbolColor);
    EXPECT_EQ(designer.Slot(1).font, model::FontSpec{});
    EXPECT_FALSE(designer.Styles.StyleBold);
    EXPECT_FALSE(designer.Styles.StyleLink);
}

TEST_F(NickDesignerTest, FullNameShowsAllSlotsAndLongerNamesStopAt45) {
    Refresh(std::u16string(60, u'x'));
    EXPECT_EQ(designer.Nickname.SymbolCount, 45);
    EXPECT_TRUE(designer.DisplayLabels[44].visible);
    // Symbols in the default colour and style add no codes, so the code is as long as the cut
    // name.
    EXPECT_EQ(designer.Code.size(), 45u);
}

// A pair takes two slots, as the game counts it, but shows and measures as one character on the first.
TEST_F(NickDesignerTest, APairShowsWholeOnItsFirstSlot) {
    // The fake looks widths up by one code unit, so the pair's width is stored under its first
    // half.
    measurer.glyphWidths[0xD83D] = 20;
    // The literal is split because a hex escape takes every hex digit after it, and "b" is one.
    Refresh(u"A\U0001F600\xDE01"
            u"b",
            3);
    EXPECT_EQ(designer.Nickname.SymbolCount, 5);
    const std::u16string captions[] = {u"A", u"\U0001F600", u"", u"\xDE01", u"b"};
    // The pair moves the next slot from 56 to 76. Its second half has no width, so slot 4, a lone
    // half shown by itself, also stands at 76, and its 10 px put "b" at 86.
    const int lefts[] = {46, 56, 76, 76, 86};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(designer.DisplayLabels[k].caption, captions[k]) << "label " << k + 1;
        EXPECT_EQ(designer.ShadowLabels[k].caption, captions[k]) << "label " << k + 1;
        EXPECT_EQ(designer.DisplayLabels[k].left, lefts[k]) << "label " << k + 1;
    }
    EXPECT_EQ(designer.Code, u"A\U0001F600\xDE01"
                             u"b");
    // Slot 3 is the pair's second half: its width is 0, so nothing is added for the middle.
    EXPECT_EQ(designer.FrameLeft, 76 - 13);
}

// Every colour tool can give a pair's halves different colours; the code keeps each pair whole.
TEST_F(NickDesignerTest, EveryToolLeavesPairsWholeInTheCode) {
    constexpr model::Color Red = model::MakeColor(255, 0, 0);
    constexpr model::Color Blue = model::MakeColor(0, 0, 255);
    const std::pair<const char*, std::function<void(model::SymbolArray&)>> tools[] = {
        {"gradient",
         [](model::SymbolArray& s) { model::PaintRange(s, model::PaintMode::Gradient, 1, 6, Red, Blue); }},
        {"segments", [](model::SymbolArray& s) { model::PaintSolidSegment(s, 6, 4, 2, Blue); }},
        {"one symbol", [](model::SymbolArray& s) { model::PaintSingleSymbol(s, 4, Red); }},
        {"random", [](model::SymbolArray& s) { model::RandomColorGenerator().Paint(s); }},
    };
    const std::u16string emoji = u"\U0001F600";
    for (const auto& [tool, paint] : tools) {
        // Each tool starts from default symbols, so colours from the tool before cannot affect its
        // result.
        designer.Symbols = {};
        paint(designer.Symbols);
        Refresh(emoji + emoji + u"ab");
        const std::u16string& code = designer.Code;
        const std::size_t first = code.find(emoji);
        EXPECT_NE(first, std::u16string::npos) << tool;
        // The pairs are looked for one at a time because a colour code may stand between them. The
        // search resumes two code units on, past the whole first pair.
        EXPECT_NE(code.find(emoji, first + 2), std::u16string::npos) << tool;
    }
}

// A full name of 45 leaves no hidden slots, so the count covers a glyph in every slot.
TEST_F(NickDesignerTest, UnchangedGlyphsAreNotMeasuredAgain) {
    Refresh(std::u16string(45, u'x'));
    const int before = measurer.calls;
    Refresh(std::u16string(45, u'x'));
    EXPECT_EQ(measurer.calls, before);
}

} // namespace

namespace {

// Numbers compare as text, so "5" sorts above "45" and "4" below "40". Going down gives 9 to 5, 45
// to 40, 4, 39 to 30, 3 and so on, ending with 10 and 1.
TEST(DisplayPaintOrder, FollowsTheLabelNamesInDescendingTextOrder) {
    const auto& order = model::DisplayPaintOrder();
    const std::vector<int> head(order.begin(), order.begin() + 7);
    EXPECT_EQ(head, (std::vector<int>{9, 8, 7, 6, 5, 45, 44}));
    EXPECT_EQ(order[11], 4); // after 45..40
    EXPECT_EQ(order[12], 39);
    EXPECT_EQ(order[43], 10);
    EXPECT_EQ(order[44], 1); // on top
}

} // namespace
