// What the views show, as the view model decides it: the count and Fit in 45, a sign and when it gives
// way, each load's note, the history's state, and how often and what the listeners hear.
#include "model/designer_view_model.h"
#include "support/fake_measurer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Change = model::DesignerViewModel::Change;
using model::DesignerViewModel;
using model::NotePart;
using model::NotePhrase;
using model::Sign;

// The view model of a design, on a clock the test moves, and what its listeners heard.
struct Viewed {
    testing_support::FakeMeasurer measurer;
    std::int64_t nowMs = 0;
    // The clock lambda captures this and reads nowMs at each call, so a test can set the field
    // directly. The measurer and nowMs are declared before the view because members are built in
    // that order and the view's initializer uses both. A copied or moved Viewed would keep a
    // lambda that points at the old object.
    DesignerViewModel view{measurer, u"Name", [this] { return nowMs; }};
    std::vector<Change> heard;

    Viewed() {
        // Registered once the view is built, so heard holds only the changes that come after
        // construction.
        view.AddListener([this](Change change) { heard.push_back(change); });
    }
    // A gradient from red to blue over every symbol: a colour code for nearly each.
    void PaintGradient() {
        // One call for each of the gradient's two stops. The second call passes along the red that
        // the first one set.
        view.Edit().PaintGradientStop(2, 0, {1, model::DefaultSymbolColor, model::MakeColor(255, 0, 0), 0});
        view.Edit().PaintGradientStop(2, 0, {2, model::MakeColor(255, 0, 0), model::MakeColor(0, 0, 255), 0});
    }
};

// The one field shown is the expected value of both the over-limit flag and the button's
// visibility. enabled is separate, as a visible button may still have nothing it can do.
struct FitCase {
    const char* name;
    std::u16string text;
    bool gradient;
    bool bold;
    bool shown;
    bool enabled;
};

// GoogleTest finds this overload by argument type and prints the row's name in a failure instead
// of the struct's raw bytes.
void PrintTo(const FitCase& fit, std::ostream* out) {
    *out << fit.name;
}

class FitButtonTable : public testing::TestWithParam<FitCase> {};

TEST_P(FitButtonTable, ShowsWhileOverTheLimitAndIsEnabledWhileAColouringFits) {
    const FitCase& fit = GetParam();
    Viewed viewed;
    viewed.view.Edit().SetText(fit.text);
    if (fit.bold)
        viewed.view.Edit().SetStyle(model::Style::Bold, true);
    if (fit.gradient)
        viewed.PaintGradient();
    const model::DesignerShown& shown = viewed.view.Shown();
    EXPECT_EQ(shown.overLimit, fit.shown);
    EXPECT_EQ(shown.fit.shown, fit.shown);
    EXPECT_EQ(shown.fit.enabled, fit.enabled);
    // The count is of the code's UTF-16 units, with colour and style codes included, not of the
    // symbols a player sees.
    EXPECT_EQ(shown.codeLength, shown.code.size());
}

// "Name" with a four-unit code such as $F00 before each letter is at most 20 units, so it stays
// within 45. The 20 units of "A gradient of twenty" leave 25, room for six such codes: a code for
// nearly each symbol goes over, but a colouring with fewer fits. Row names become test names, so
// they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    States, FitButtonTable,
    testing::Values(FitCase{"within", u"Name", true, false, false, false},
                    FitCase{"exactly45", std::u16string(45, u'x'), false, false, false, false},
                    FitCase{"overWithColours", u"A gradient of twenty", true, false, true, true},
                    // 45 symbols and "$w": the text and its styles alone are 47 units.
                    FitCase{"overByTextAndStyles", std::u16string(45, u'x'), false, true, true, false}),
    [](const testing::TestParamInfo<FitCase>& row) { return std::string(row.param.name); });

TEST(DesignerViewModel, FitSaysSoOnTheCounterLineUntilTheNextEdit) {
    Viewed viewed;
    viewed.view.Edit().SetText(u"A gradient of twenty");
    viewed.PaintGradient();
    // Drops what the text and the gradient reported, so that the list compared below holds the
    // fit's calls alone.
    viewed.heard.clear();
    viewed.view.Fit();
    EXPECT_EQ(viewed.view.Shown().sign, Sign::Fitted);
    EXPECT_FALSE(viewed.view.Shown().overLimit);
    EXPECT_EQ(viewed.heard, (std::vector<Change>{Change::Design})); // one call for the fit and its sign
    viewed.view.Edit().SetText(u"A gradient of twenty!", model::EditKind::Typing);
    EXPECT_EQ(viewed.view.Shown().sign, Sign::None);
}

TEST(DesignerViewModel, ASignGivesWayWhenItsTimeRunsOutAndAnotherTakesItsPlace) {
    Viewed viewed;
    viewed.view.ShowSign(Sign::PictureSaved, u"Name.png");
    EXPECT_EQ(viewed.view.Shown().sign, Sign::PictureSaved);
    EXPECT_EQ(viewed.view.Shown().signDetail, u"Name.png");
    viewed.view.ShowSign(Sign::CodeCopied);
    // The second sign was given no detail, and the file name of the first must not linger beside
    // it.
    EXPECT_EQ(viewed.view.Shown().signDetail, u"");
    // The sign is ended by a direct call, with the clock left where it was.
    viewed.view.EndSign();
    EXPECT_EQ(viewed.view.Shown().sign, Sign::None);
    // Showing, replacing and ending a sign each report once, and as Messages, since the design
    // itself stays the same.
    EXPECT_EQ(viewed.heard, (std::vector<Change>{Change::Messages, Change::Messages, Change::Messages}));
}

TEST(DesignerViewModel, BrightenOnANicknameThatReadsWellSaysNothing) {
    Viewed viewed;
    viewed.view.Brighten();
    EXPECT_EQ(viewed.view.Shown().sign, Sign::None);
    // Not even an empty notification may go out when there is nothing to brighten.
    EXPECT_TRUE(viewed.heard.empty());
}

struct LoadCase {
    const char* name;
    std::u16string text;
    model::LoadSource source;
    std::vector<NotePart> note;
};

void PrintTo(const LoadCase& load, std::ostream* out) {
    *out << load.name;
}

class LoadNoteTable : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadNoteTable, SaysWhatTheLoadLeftOutOrWhyItLoadedNothing) {
    Viewed viewed;
    viewed.view.Load(GetParam().text, GetParam().source);
    EXPECT_EQ(viewed.view.Shown().note, GetParam().note);
    // One call is expected whether the load succeeds or gives only a note. The kind of change is
    // not compared.
    EXPECT_EQ(viewed.heard.size(), 1u);
}

// Notes are compared as vectors, so their order counts: the link target comes first in
// "$l[target]a$i$tb$q" but third in its note. Empty text gets a different phrase for each source,
// while a link without a code has its own phrase although it too comes from the clipboard.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, LoadNoteTable,
    testing::Values(
        LoadCase{"whole", u"$F00Red", model::LoadSource::Clipboard, {}},
        LoadCase{"leftOutInNoteOrder",
                 u"$l[target]a$i$tb$q",
                 model::LoadSource::Clipboard,
                 {{NotePhrase::StyleAfterFirstSymbol, {}},
                  {NotePhrase::Capitals, {}},
                  {NotePhrase::LinkTarget, {}},
                  {NotePhrase::UnknownCode, {}}}},
        LoadCase{"tooLongSaysTheLimit",
                 std::u16string(u"$F00") + std::u16string(50, u'x'),
                 model::LoadSource::Clipboard,
                 {{NotePhrase::TooLong, {u"45"}}}},
        LoadCase{
            "noCodeOnTheClipboard", u"", model::LoadSource::Clipboard, {{NotePhrase::NoCodeOnClipboard, {}}}},
        LoadCase{"noCodeOnTheCommandLine",
                 u"",
                 model::LoadSource::CommandLine,
                 {{NotePhrase::NoCodeOnCommandLine, {}}}},
        LoadCase{"noCodeInPastedText", u"", model::LoadSource::PastedText, {{NotePhrase::NoCodeInText, {}}}},
        LoadCase{"linkWithoutCode",
                 u"https://example.org/designer.html#Keep%20me",
                 model::LoadSource::Clipboard,
                 {{NotePhrase::LinkWithoutCode, {}}}}),
    [](const testing::TestParamInfo<LoadCase>& row) { return std::string(row.param.name); });

TEST(DesignerViewModel, TheNoteGoesAtTheNextEditOrSign) {
    Viewed viewed;
    viewed.view.ShowNote({{NotePhrase::NameFull, {u"45"}}});
    viewed.view.Edit().SetStyle(model::Style::Italic, true);
    EXPECT_TRUE(viewed.view.Shown().note.empty());
    // Shown again because the edit above has already removed the first note, and the sign needs
    // one to clear.
    viewed.view.ShowNote({{NotePhrase::NameFull, {u"45"}}});
    viewed.view.ShowSign(Sign::CodeCopied);
    EXPECT_TRUE(viewed.view.Shown().note.empty());
}

TEST(DesignerViewModel, SaysWhetherUndoAndRedoHaveAStep) {
    Viewed viewed;
    EXPECT_FALSE(viewed.view.Shown().canUndo);
    viewed.view.Edit().SetText(u"Named");
    EXPECT_TRUE(viewed.view.Shown().canUndo);
    EXPECT_FALSE(viewed.view.Shown().canRedo);
    viewed.view.Undo();
    EXPECT_EQ(viewed.view.Shown().text, u"Name");
    EXPECT_FALSE(viewed.view.Shown().canUndo);
    EXPECT_TRUE(viewed.view.Shown().canRedo);
}

TEST(DesignerViewModel, APreviewMeasuredAgainIsNoChangeOfTheDesign) {
    Viewed viewed;
    viewed.view.Edit().SetText(u"Named");
    viewed.heard.clear();
    // Another glyph width gives the remeasuring something to change in the preview.
    viewed.measurer.defaultWidth = 12;
    viewed.view.Edit().Remeasure();
    EXPECT_EQ(viewed.heard, (std::vector<Change>{Change::Preview}));
    viewed.view.Undo(); // the history holds the one edit, not the measuring
    EXPECT_EQ(viewed.view.Shown().text, u"Name");
}

} // namespace
