/*
 * Edits a look stop by stop: adds, removes, recolours, steps and drags stops, and switches the
 * blend. Look gives the design's current look or, while it has none, the one Open prepared. The
 * edits alter a copy of it and pass that to Change, which hands it to the NickDesign. Stops must
 * stay sorted by position, because the binary searches here and in LookColorAt depend on it. A
 * drag runs from BeginDrag through calls of DragTo to EndDrag.
 */
#include "model/look_editor.h"

#include <algorithm>
#include <cmath>

namespace model {
namespace {

double OnGrain(double position) {
    // Divided, not multiplied, so that 0.85 comes out as the number 0.85 is read as.
    constexpr double grains = LookEditor::PositionGrains;
    return std::round(std::clamp(position, 0.0, 1.0) * grains) / grains;
}

} // namespace

// m_opened starts with two stops, so Look has stops to offer even before Open is called.
LookEditor::LookEditor(NickDesign& design, std::function<void()> chosenMoved)
    : m_design(design), m_chosenMoved(std::move(chosenMoved)),
      m_opened(EvenLook({}, {DefaultSymbolColor, DefaultSymbolColor})) {}

void LookEditor::Open(const std::vector<Color>& gradientStops) {
    std::vector<Color> colors = gradientStops;
    // Too few colours are filled up by repeating the last, too many are cut off at the end;
    // EvenLook then spreads what remains from 0 to 1.
    while (colors.size() < MinLookStops)
        colors.push_back(colors.empty() ? DefaultSymbolColor : colors.back());
    if (colors.size() > MaxLookStops)
        colors.resize(MaxLookStops);
    m_opened = EvenLook({}, colors);
    m_dragging = false;
    // Tells the listener even if stop 0 was chosen before, as the stops themselves may differ.
    Moved(0);
}

// The reference may lead into the design, so the edits work on a copy rather than on what it
// refers to.
const LookDesign& LookEditor::Look() const {
    const std::optional<LookDesign>& current = m_design.CurrentLook();
    return current ? *current : m_opened;
}

int LookEditor::Chosen() const {
    // An undo may have taken away the stop that was chosen.
    return std::min(m_chosen, static_cast<int>(Look().stops.size()) - 1);
}

void LookEditor::Choose(int index) {
    // Compared with Chosen, not m_chosen, which may still hold an index beyond the last stop.
    if (index < 0 || index >= static_cast<int>(Look().stops.size()) || index == Chosen())
        return;
    Moved(index);
}

void LookEditor::Moved(int index) {
    m_chosen = index;
    if (m_chosenMoved)
        m_chosenMoved();
}

void LookEditor::Change(LookDesign look, EditKind kind, NickDesign::Painting painting) {
    // A step against a limit or a colour picked again leaves the look as it was, and so makes no
    // edit.
    if (look == Look())
        return;
    m_design.EditLook(look, kind, painting);
}

void LookEditor::AddStopAt(double position) {
    if (!CanAddStop())
        return;
    position = OnGrain(position);
    LookDesign look = Look();
    const LookStop stop{LookColorAt(look, position), position};
    // Goes in after any stops at the same position, which keeps the order sorted and the earlier
    // ones in their order.
    const auto at = std::upper_bound(look.stops.begin(), look.stops.end(), position,
                                     [](double p, const LookStop& s) { return p < s.position; });
    const int index = static_cast<int>(at - look.stops.begin());
    look.stops.insert(at, stop);
    m_chosen = index;
    // The colour is the look's own there: only rounding could tell the nickname repainted from before.
    Change(std::move(look), EditKind::Other, NickDesign::Painting::KeepColors);
}

void LookEditor::AddStopInWidestGap() {
    const std::vector<LookStop>& stops = Look().stops;
    std::size_t widest = 0;
    // Only a strictly wider gap replaces the one found, so the first of equals wins: stops at 0,
    // 0.5 and 1 get a new one at 0.25.
    for (std::size_t k = 1; k + 1 < stops.size(); ++k)
        if (stops[k + 1].position - stops[k].position > stops[widest + 1].position - stops[widest].position)
            widest = k;
    AddStopAt((stops[widest].position + stops[widest + 1].position) / 2);
}

void LookEditor::RemoveChosen() {
    if (!CanRemoveStop())
        return;
    LookDesign look = Look();
    const int chosen = Chosen();
    look.stops.erase(look.stops.begin() + chosen);
    // The choice passes to the stop before, or stays at 0 when the first was removed.
    m_chosen = std::max(chosen - 1, 0);
    Change(std::move(look), EditKind::Other);
}

void LookEditor::RecolorChosen(Color color) {
    LookDesign look = Look();
    look.stops[static_cast<std::size_t>(Chosen())].color = color;
    Change(std::move(look), EditKind::Other);
}

void LookEditor::SetBlend(Blend blend) {
    LookDesign look = Look();
    look.blend = blend;
    Change(std::move(look), EditKind::Other);
}

void LookEditor::StepChosen(Step step) {
    LookDesign look = Look();
    const std::size_t chosen = static_cast<std::size_t>(Chosen());
    double position = look.stops[chosen].position;
    switch (step) {
    case Step::Back:
        position -= ShortStep;
        break;
    case Step::Forward:
        position += ShortStep;
        break;
    case Step::LongBack:
        position -= LongStep;
        break;
    case Step::LongForward:
        position += LongStep;
        break;
    case Step::ToStart:
        position = 0;
        break;
    case Step::ToEnd:
        position = 1;
        break;
    }
    const double low = chosen > 0 ? look.stops[chosen - 1].position : 0.0;
    const double high = chosen + 1 < look.stops.size() ? look.stops[chosen + 1].position : 1.0;
    // Clamped after rounding, so the stop can reach a neighbour but not pass it, and its index
    // stays the same. With stops at 0, 0.5 and 1, ToEnd puts the middle one at 1, still before the
    // last.
    look.stops[chosen].position = std::clamp(OnGrain(position), low, high);
    Change(std::move(look), EditKind::LookNudge);
}

void LookEditor::BeginDrag(int index) {
    if (index < 0 || index >= static_cast<int>(Look().stops.size()))
        return;
    m_dragging = true;
    // Pressing on a stop is not yet an edit; the first DragTo that changes its position makes one.
    m_dragMoved = false;
    if (index != Chosen())
        Moved(index);
}

void LookEditor::DragTo(double position) {
    if (!m_dragging)
        return;
    LookDesign look = Look();
    const std::size_t chosen = static_cast<std::size_t>(Chosen());
    LookStop stop = look.stops[chosen];
    const double from = stop.position;
    stop.position = OnGrain(position);
    // Pointer movement within one grain ends here, before anything is edited.
    if (stop.position == from)
        return;
    // Taken out first, so that the search below sees only the other stops and its result is the
    // dragged stop's new index. Of stops at 0, 0.5 and 1, the first dragged to 0.5 keeps index 0;
    // at 0.6 it gets index 1.
    look.stops.erase(look.stops.begin() + static_cast<std::ptrdiff_t>(chosen));
    // Onto a neighbour's place it stops short of passing it (a hard edge, the two in their order); only
    // dragged on through does it take its place beyond.
    const auto at = stop.position > from
                        ? std::lower_bound(look.stops.begin(), look.stops.end(), stop.position,
                                           [](const LookStop& s, double p) { return s.position < p; })
                        : std::upper_bound(look.stops.begin(), look.stops.end(), stop.position,
                                           [](double p, const LookStop& s) { return p < s.position; });
    m_chosen = static_cast<int>(at - look.stops.begin());
    look.stops.insert(at, stop);
    // The first change of a drag is marked LookDragStart and the later ones LookDrag, so the
    // design can tell where one drag begins.
    Change(std::move(look), m_dragMoved ? EditKind::LookDrag : EditKind::LookDragStart);
    m_dragMoved = true;
}

void LookEditor::EndDrag() {
    m_dragging = false;
    m_dragMoved = false;
}

} // namespace model
