// Editing a look: the rules both views follow when a person adds, moves, recolours or removes a stop, or
// chooses how its colours mix. Each change paints the nickname in the look as one edit of the design, so
// that the history takes it as a step; the look being edited is the design's own look (see
// NickDesign::CurrentLook), so that undo and redo take the editor back and forth with the colours.
#pragma once

#include "model/look_design.h"
#include "model/nick_design.h"

#include <functional>
#include <vector>

namespace model {

class LookEditor {
public:
    // How far the keys move the chosen stop: an arrow, an arrow with Shift, Home and End.
    enum class Step { Back, Forward, LongBack, LongForward, ToStart, ToEnd };
    static constexpr double ShortStep = 0.01;
    static constexpr double LongStep = 0.10;
    // Positions the editor sets are kept to ten-thousandths of the nickname's length.
    static constexpr int PositionGrains = LookPositionGrains;

    // chosenMoved is called when the chosen stop is another without the design changing.
    LookEditor(NickDesign& design, std::function<void()> chosenMoved);
    LookEditor(const LookEditor&) = delete;
    LookEditor& operator=(const LookEditor&) = delete;

    // Opens on the look last applied or edited, else on the gradient fill's stops, evenly spaced in the
    // classic blend as the gradient fill paints them; the first stop chosen. Changes nothing yet.
    void Open(const std::vector<Color>& gradientStops);

    // The look being edited, and the index of its chosen stop.
    const LookDesign& Look() const;
    int Chosen() const;
    bool CanAddStop() const { return Look().stops.size() < MaxLookStops; }
    bool CanRemoveStop() const { return Look().stops.size() > MinLookStops; }

    // Chooses a stop; an index that names none chooses nothing.
    void Choose(int index);
    // A new stop, chosen, at the position (0..1) in the colour the look has there, so that the nickname
    // stays as it is; nothing past ten stops.
    void AddStopAt(double position);
    // The same in the middle of the widest gap between two stops (the first of the widest): the key's
    // way to add a stop where there is most room for one.
    void AddStopInWidestGap();
    // The chosen stop goes, never leaving fewer than two; the stop before it is chosen.
    void RemoveChosen();
    void RecolorChosen(Color color);
    void SetBlend(Blend blend);
    // The chosen stop moves by a key's step, clamped to 0..1 and never past its neighbours.
    void StepChosen(Step step);
    // A drag of a stop, which chooses it: it follows the pointer's position (clamped to 0..1), passing
    // its neighbours when dragged through them and taking its place among them; the whole drag is one
    // step of the history.
    void BeginDrag(int index);
    void DragTo(double position);
    void EndDrag();

private:
    // The look changed as the editor's own change: the design takes it, painted, as one edit.
    void Change(LookDesign look, EditKind kind, NickDesign::Painting painting = NickDesign::Painting::Paint);
    void Moved(int index);

    NickDesign& m_design;
    std::function<void()> m_chosenMoved;
    LookDesign m_opened; // what the editor shows while the design has no look
    int m_chosen = 0;
    bool m_dragging = false;
    bool m_dragMoved = false;
};

} // namespace model
