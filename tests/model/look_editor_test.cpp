// The look editor's rules: where it opens, adding a stop without changing the nickname, moving one with
// its clamps and its drag through, removing down to two, and how its changes make steps of the history.
#include "model/designer_view_model.h"
#include "model/looks.h"
#include "support/fake_measurer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Change = model::DesignerViewModel::Change;
using model::Blend;
using model::Color;
using model::LookDesign;
using model::LookEditor;
using model::MakeColor;
using Step = model::LookEditor::Step;

constexpr Color Red = MakeColor(255, 0, 0);
constexpr Color Green = MakeColor(0, 255, 0);
constexpr Color Blue = MakeColor(0, 0, 255);

struct Editing : testing::Test {
    testing_support::FakeMeasurer measurer;
    std::int64_t nowMs = 0;
    model::DesignerViewModel view{measurer, u"A nickname of twenty", [this] { return nowMs; }};
    LookEditor& editor = view.LookEditing();
    std::vector<Change> heard;

    Editing() {
        view.AddListener([this](Change change) { heard.push_back(change); });
    }
    // Red to blue in OKLab, applied: a look to edit.
    void ApplyRedToBlue() { view.Edit().ApplyLook({{}, {{Red, 0}, {Blue, 1}}, Blend::Oklab}, false); }
    std::vector<double> Positions() const {
        std::vector<double> positions;
        for (const model::LookStop& stop : editor.Look().stops)
            positions.push_back(stop.position);
        return positions;
    }
    const model::NickSnapshot Now() const { return view.Design().Snapshot(); }
};

TEST_F(Editing, OpensOnTheLookLastAppliedElseOnTheGradientsStops) {
    editor.Open({Red, Green, Blue});
    EXPECT_EQ(editor.Look(), model::EvenLook({}, {Red, Green, Blue}));
    EXPECT_FALSE(view.History().CanUndo()); // opening paints nothing

    view.Edit().ApplyLook(model::Looks()[3].design, false);
    editor.Open({Red, Green, Blue});
    EXPECT_EQ(editor.Look(), model::Looks()[3].design);
    EXPECT_EQ(view.Shown().lookEditor.look, model::Looks()[3].design);

    view.Edit().Reset(); // a reset forgets the look
    EXPECT_EQ(editor.Look(), model::EvenLook({}, {Red, Green, Blue}));
}

TEST_F(Editing, AddsAStopInTheLooksOwnColourAndTheNicknameStaysAsItWas) {
    ApplyRedToBlue();
    const model::NickSnapshot before = Now();
    editor.Open({});
    editor.AddStopAt(0.3);
    ASSERT_EQ(editor.Look().stops.size(), 3u);
    EXPECT_EQ(editor.Chosen(), 1);
    EXPECT_EQ(editor.Look().stops[1].position, 0.3);
    EXPECT_EQ(editor.Look().stops[1].color, model::LookColorAt(*before.look, 0.3));
    EXPECT_EQ(Now().colors, before.colors);
    EXPECT_EQ(view.Design().Code(), model::BuildNickCode(before.text, before.colors, before.styles));
    // Moving it a hair repaints from the look with its new stop: still the same colours, near enough
    // that the code does not change.
    editor.StepChosen(Step::Forward);
    editor.StepChosen(Step::Back);
    EXPECT_EQ(view.Design().Code(), model::BuildNickCode(before.text, before.colors, before.styles));
}

TEST_F(Editing, AddsByKeyInTheMiddleOfTheWidestGap) {
    view.Edit().ApplyLook({{}, {{Red, 0}, {Green, 0.2}, {Blue, 0.7}, {Red, 1}}, Blend::Oklab}, false);
    editor.AddStopInWidestGap();
    EXPECT_EQ(Positions(), (std::vector<double>{0, 0.2, 0.45, 0.7, 1}));
    EXPECT_EQ(editor.Chosen(), 2);
    editor.AddStopInWidestGap(); // between 0.7 and 1 now
    EXPECT_EQ(Positions(), (std::vector<double>{0, 0.2, 0.45, 0.7, 0.85, 1}));
}

TEST_F(Editing, TakesNoMoreThanTenStopsAndNoFewerThanTwo) {
    ApplyRedToBlue();
    for (int k = 0; k < 12; ++k)
        editor.AddStopAt(0.05 + 0.07 * k);
    EXPECT_EQ(editor.Look().stops.size(), model::MaxLookStops);
    EXPECT_FALSE(view.Shown().lookEditor.canAddStop);
    for (int k = 0; k < 12; ++k)
        editor.RemoveChosen();
    EXPECT_EQ(editor.Look().stops.size(), model::MinLookStops);
    EXPECT_FALSE(view.Shown().lookEditor.canRemoveStop);
}

TEST_F(Editing, KeysMoveTheChosenStopWithinItsNeighbours) {
    view.Edit().ApplyLook({{}, {{Red, 0}, {Green, 0.5}, {Blue, 0.8}}, Blend::Oklab}, false);
    editor.Choose(1);
    editor.StepChosen(Step::Forward);
    EXPECT_DOUBLE_EQ(Positions()[1], 0.51);
    editor.StepChosen(Step::LongBack);
    EXPECT_DOUBLE_EQ(Positions()[1], 0.41);
    editor.StepChosen(Step::ToEnd); // up to its neighbour, not past it
    EXPECT_EQ(Positions(), (std::vector<double>{0, 0.8, 0.8}));
    EXPECT_EQ(editor.Look().stops[1].color, Green);
    editor.Choose(0);
    editor.StepChosen(Step::Back); // not below 0
    EXPECT_EQ(Positions()[0], 0);
}

TEST_F(Editing, ADraggedStopPassesItsNeighbourOnlyWhenDraggedThrough) {
    view.Edit().ApplyLook({{}, {{Red, 0}, {Green, 0.5}, {Blue, 1}}, Blend::Oklab}, false);
    editor.BeginDrag(0);
    editor.DragTo(0.5); // onto its neighbour: a hard edge, still before it
    EXPECT_EQ(editor.Chosen(), 0);
    editor.DragTo(0.7); // through it: after it now, and still the one chosen
    EXPECT_EQ(editor.Chosen(), 1);
    editor.DragTo(1.4); // clamped, onto the last stop's place
    editor.EndDrag();
    EXPECT_EQ(Positions(), (std::vector<double>{0.5, 1, 1}));
    EXPECT_EQ(editor.Look().stops[1].color, Red);
    EXPECT_EQ(editor.Chosen(), 1);
    editor.BeginDrag(1);
    editor.DragTo(0.3); // back through the green
    EXPECT_EQ(Positions(), (std::vector<double>{0.3, 0.5, 1}));
    EXPECT_EQ(editor.Chosen(), 0);
}

TEST_F(Editing, ADragIsOneStepOfTheHistoryAndKeysJoinAsTyping) {
    ApplyRedToBlue();
    const model::NickSnapshot applied = Now();
    editor.AddStopAt(0.5);
    editor.RecolorChosen(Green);
    const model::NickSnapshot recoloured = Now();
    EXPECT_NE(recoloured.colors, applied.colors);

    editor.BeginDrag(1);
    for (int x = 1; x <= 20; ++x)
        editor.DragTo(0.5 + 0.02 * x);
    editor.EndDrag();
    editor.BeginDrag(1);
    editor.DragTo(0.2);
    editor.EndDrag();
    const std::size_t steps = view.History().StepCount();
    view.Undo(); // the second drag
    view.Undo(); // the whole first drag
    EXPECT_EQ(Now(), recoloured);
    EXPECT_EQ(editor.Look(), *recoloured.look);

    // Arrow presses close together are one step; after a pause, another.
    editor.StepChosen(Step::Forward);
    nowMs += 100;
    editor.StepChosen(Step::Forward);
    nowMs += model::EditHistory::TypingPauseMs + 1;
    editor.StepChosen(Step::Forward);
    EXPECT_EQ(view.History().StepCount(), steps - 2 + 2);

    view.Undo();
    view.Undo();
    view.Undo(); // the recolouring
    view.Undo(); // the added stop: the editor follows
    EXPECT_EQ(Now(), applied);
    EXPECT_EQ(editor.Look().stops.size(), 2u);
    EXPECT_EQ(editor.Chosen(), 1); // the stop it had chosen is gone: the last there is
}

TEST_F(Editing, ChoosingAStopIsTheEditorsChangeAloneAndNoStep) {
    ApplyRedToBlue();
    heard.clear();
    editor.Choose(1);
    editor.Choose(1);
    editor.Choose(7);
    EXPECT_EQ(heard, std::vector<Change>{Change::LookEditor});
    EXPECT_EQ(view.Shown().lookEditor.chosen, 1);
    EXPECT_EQ(view.History().StepCount(), 1u);
}

TEST_F(Editing, EveryBlendRepaintsAndTheTicksFollowWhatItPaints) {
    ApplyRedToBlue();
    const model::NickSnapshot oklab = Now();
    editor.SetBlend(Blend::Classic);
    EXPECT_NE(Now().colors, oklab.colors);
    EXPECT_EQ(view.Shown().code, view.Design().Code());
    view.Fit(); // Fit works on what the editor painted, and keeps the look to edit on
    EXPECT_EQ(editor.Look().blend, Blend::Classic);
}

} // namespace
