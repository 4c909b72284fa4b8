// The history of a design's edits: which edits join one step, what undo and redo put back, and what
// makes no step.
#include "model/edit_history.h"
#include "support/fake_measurer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

using model::EditHistory;
using model::EditKind;
using model::Style;

// One thing done to the design or the history, or a pause.
struct Act {
    enum class What { Type, Paste, Symbol, Load, Other, Remeasure, Wait, Undo } what;
    std::u16string text; // typed, pasted or inserted at the end, or the code loaded
    std::int64_t ms = 0; // how long a pause lasts
};

Act Type(std::u16string text) {
    return {Act::What::Type, std::move(text)};
}
Act Paste(std::u16string text) {
    return {Act::What::Paste, std::move(text)};
}
Act Symbol(std::u16string text) {
    return {Act::What::Symbol, std::move(text)};
}
Act Load(std::u16string code) {
    return {Act::What::Load, std::move(code)};
}
// Ticks or clears the bold box.
const Act ToggleBold{Act::What::Other, {}};
const Act Undo{Act::What::Undo, {}};
// Glyphs that measure wider, as when a font arrives late.
const Act Remeasure{Act::What::Remeasure, {}};
Act Wait(std::int64_t ms) {
    return {Act::What::Wait, {}, ms};
}

struct EditHistoryTest : testing::Test {
    testing_support::FakeMeasurer measurer;
    model::NickDesign design{measurer, u""};
    std::int64_t nowMs = 0;
    EditHistory history{design, [this] { return nowMs; }};

    void Do(const Act& act) {
        switch (act.what) {
        case Act::What::Type:
            design.SetText(design.Text() + act.text, EditKind::Typing);
            break;
        case Act::What::Paste:
            design.SetText(design.Text() + act.text, EditKind::Paste);
            break;
        case Act::What::Symbol:
            design.SetText(design.Text() + act.text, EditKind::SymbolInsertion);
            break;
        case Act::What::Load:
            design.LoadCode(act.text);
            break;
        case Act::What::Other:
            design.SetStyle(Style::Bold, !design.Styles().Has(Style::Bold));
            break;
        case Act::What::Remeasure:
            measurer.defaultWidth += 2;
            design.Remeasure();
            break;
        case Act::What::Wait:
            nowMs += act.ms;
            break;
        case Act::What::Undo:
            history.Undo();
            break;
        }
    }
    // The design's code after each undo, to the history's start.
    std::vector<std::u16string> CodesUndoingAll() {
        std::vector<std::u16string> codes;
        while (history.CanUndo()) {
            history.Undo();
            codes.push_back(design.Code());
        }
        return codes;
    }
};

struct SequenceRow {
    const char* name;
    std::vector<Act> acts;
    std::size_t steps;
    std::vector<std::u16string> codesUndone; // the code after each undo, to the start
};

void PrintTo(const SequenceRow& row, std::ostream* out) {
    *out << row.name;
}

struct SequenceTable : EditHistoryTest, testing::WithParamInterface<SequenceRow> {};

TEST_P(SequenceTable, MakesTheStepsUndoTakesBack) {
    for (const Act& act : GetParam().acts)
        Do(act);
    EXPECT_EQ(history.StepCount(), GetParam().steps);
    EXPECT_EQ(CodesUndoingAll(), GetParam().codesUndone);
}

constexpr std::int64_t Pause = EditHistory::TypingPauseMs;

INSTANTIATE_TEST_SUITE_P(
    Rows, SequenceTable,
    testing::Values(
        // Each keystroke comes within the pause of the one before, though not of the first.
        SequenceRow{
            "ABurstOfTypingIsOneStep", {Type(u"a"), Wait(999), Type(u"b"), Wait(999), Type(u"c")}, 1, {u""}},
        SequenceRow{"APauseAsLongAsTheLimitSplits", {Type(u"a"), Wait(Pause), Type(u"b")}, 2, {u"a", u""}},
        SequenceRow{"APauseJustShortOfItDoesNot", {Type(u"a"), Wait(Pause - 1), Type(u"b")}, 1, {u""}},
        SequenceRow{"APasteAmidTypingIsAStepOfItsOwn",
                    {Type(u"a"), Paste(u"XY"), Type(u"b")},
                    3,
                    {u"aXY", u"a", u""}},
        SequenceRow{"ASymbolAmidTypingIsAStepOfItsOwn",
                    {Type(u"a"), Symbol(u"★"), Type(u"b")},
                    3,
                    {u"a★", u"a", u""}},
        SequenceRow{"ALoadAmidTypingIsAStepOfItsOwn",
                    {Type(u"a"), Load(u"$F00Red"), Type(u"b")},
                    3,
                    {u"$F00Red", u"a", u""}},
        SequenceRow{"AnotherEditAmidTypingIsAStepOfItsOwn",
                    {Type(u"a"), ToggleBold, Type(u"b")},
                    3,
                    {u"$wa", u"a", u""}},
        SequenceRow{"PastesRightAfterOneAnotherAreTwoSteps", {Paste(u"X"), Paste(u"Y")}, 2, {u"X", u""}},
        // The paste undone is dropped, and the keystroke joins the typing before it.
        SequenceRow{"TypingAfterAnUndoJoinsTheTypingStepBeforeIt",
                    {Type(u"a"), Paste(u"X"), Undo, Type(u"b")},
                    1,
                    {u""}},
        SequenceRow{"AnEditAfterAnUndoDropsTheStepsUndone",
                    {Type(u"a"), ToggleBold, Paste(u"X"), Undo, Undo, Paste(u"Y")},
                    2,
                    {u"a", u""}},
        // The same text and the style a box has already: the design tells no change.
        SequenceRow{"AnEditThatChangesNothingMakesNoStep",
                    {Type(u"a"), Type(u""), Paste(u""), ToggleBold, ToggleBold},
                    3,
                    {u"$wa", u"a", u""}},
        // The preview changes, the design does not.
        SequenceRow{
            "ARemeasureIsNoStepAndTypingGoesOnAcrossIt", {Type(u"a"), Remeasure, Type(u"b")}, 1, {u""}}),
    [](const testing::TestParamInfo<SequenceRow>& row) { return std::string(row.param.name); });

TEST_F(EditHistoryTest, UndoAndRedoPutTextColoursAndStylesBack) {
    design.SetText(u"ab");
    design.SetStyle(Style::Italic, true);
    design.PaintSymbol(1, model::MakeColor(255, 0, 0));
    // Each move through the history, and the code it leaves; past either end a move does nothing.
    const std::pair<void (EditHistory::*)(), std::u16string> moves[] = {
        {&EditHistory::Undo, u"$iab"},       {&EditHistory::Undo, u"ab"},
        {&EditHistory::Undo, u""},           {&EditHistory::Undo, u""},
        {&EditHistory::Redo, u"ab"},         {&EditHistory::Redo, u"$iab"},
        {&EditHistory::Redo, u"$i$F00a$gb"}, {&EditHistory::Redo, u"$i$F00a$gb"},
    };
    for (std::size_t k = 0; k < std::size(moves); ++k) {
        (history.*moves[k].first)();
        EXPECT_EQ(design.Code(), moves[k].second) << "move " << k + 1;
    }
    EXPECT_EQ(history.Index(), 3u);
    EXPECT_FALSE(history.CanRedo());
}

// What undo and redo put back is no edit of its own, nor is a snapshot put back from elsewhere.
TEST_F(EditHistoryTest, ARestoredSnapshotMakesNoStep) {
    design.SetText(u"a");
    design.SetText(u"ab");
    history.Undo();
    history.Redo();
    history.Undo();
    EXPECT_EQ(history.StepCount(), 2u);
    EXPECT_EQ(history.Index(), 1u);
    design.Restore({u"other", model::DefaultColors(), {}, std::nullopt});
    EXPECT_EQ(history.StepCount(), 2u);
    EXPECT_TRUE(history.CanRedo());
}

TEST_F(EditHistoryTest, KeepsTheNewestThousandSteps) {
    for (int k = 1; k <= 1001; ++k)
        design.SetText(u"#" + std::u16string(static_cast<std::size_t>(k % 40 + 1), u'x'));
    EXPECT_EQ(history.StepCount(), 1000u);
    EXPECT_EQ(history.Index(), 1000u);
    while (history.CanUndo())
        history.Undo();
    // The first edit's step went: undoing all leaves what the first edit made.
    EXPECT_EQ(design.Text(), u"#xx");
    history.Redo();
    EXPECT_EQ(design.Text(), u"#xxx");
}

TEST_F(EditHistoryTest, TellsItsListenersOfEveryChangeOfItsSteps) {
    int told = 0;
    history.AddListener([&told] { ++told; });
    const std::pair<Act, int> acts[] = {
        {Type(u"a"), 1},  {Type(u"b"), 2}, // a step, then more of it
        {Undo, 3},        {Undo, 3},       // the second has nothing to undo
        {Paste(u"X"), 4},                  // a step that drops the one undone
        {Type(u""), 4},                    // no change
    };
    for (const auto& [act, expected] : acts) {
        Do(act);
        EXPECT_EQ(told, expected);
    }
    history.Redo(); // nothing to redo
    EXPECT_EQ(told, 4);
    history.Undo();
    history.Redo();
    EXPECT_EQ(told, 6);
}

TEST_F(EditHistoryTest, SaysTheKindOfTheStepToUndo) {
    EXPECT_FALSE(history.UndoKind());
    Do(Type(u"a"));
    Do(Paste(u"X"));
    EXPECT_EQ(history.UndoKind(), EditKind::Paste);
    history.Undo();
    EXPECT_EQ(history.UndoKind(), EditKind::Typing);
}

} // namespace
