/*
 * Holds a nickname design (text, symbol colours, styles and look) and keeps its preview layout and
 * nick code in step with it. Changes run through Edit, which applies the change, refreshes the
 * layout, rebuilds the code and then tells the listeners if something differs. Loading and
 * restoring meet in Put, which replaces the whole design in one edit. Text enters through
 * HeldName, so it stays within the symbol limit. Questions such as LookFits work on a copy of the
 * colours and leave the design alone.
 */
#include "model/nick_design.h"

#include "model/design_link.h"
#include "model/fit.h"
#include "model/name_limit.h"
#include "model/nick_code.h"
#include "model/readability.h"

#include <optional>

namespace model {

// No listener can be registered yet, so the layout and code are brought up directly instead of
// through Edit.
NickDesign::NickDesign(const TextMeasurer& measurer, std::u16string_view text)
    : m_text(HeldName(text)), m_colors(DefaultColors()), m_layout(measurer) {
    m_layout.Refresh(m_text, m_colors, m_styles);
    m_code = BuildNickCode(m_text, m_colors, m_styles);
}

void NickDesign::AddListener(Listener listener) {
    m_listeners.push_back(std::move(listener));
}

// The edit function should change members directly: a nested Edit would notify the listeners on
// its own and then again from the outer call.
template <typename EditFunction> void NickDesign::Edit(EditFunction edit, EditKind kind) {
    const NickSnapshot before = Snapshot();
    const LabelArray shownBefore = m_layout.DisplayLabels();
    const LabelArray shadowsBefore = m_layout.ShadowLabels();
    edit();
    m_layout.Refresh(m_text, m_colors, m_styles);
    m_code = BuildNickCode(m_text, m_colors, m_styles);
    // An edit that changed nothing (the colour a symbol has already, a number that names no symbol) is
    // none: nobody hears of it, so it leaves no step in the history and no note goes away.
    const bool designChanged = Snapshot() != before;
    // Labels can change while the design does not, as when Remeasure finds new widths. Listeners
    // then still hear of it, with designChanged false.
    if (!designChanged && m_layout.DisplayLabels() == shownBefore && m_layout.ShadowLabels() == shadowsBefore)
        return;
    for (const Listener& listener : m_listeners)
        listener({kind, designChanged});
}

// Colours play no part here, so a false answer means that recolouring alone cannot bring the code
// within the limit.
bool NickDesign::CanFit() const {
    return WithinLimit(ShortestCodeLength(m_text, m_styles));
}

// Layout and code are left out because Edit derives them again from these members.
NickSnapshot NickDesign::Snapshot() const {
    return {m_text, m_colors, m_styles, m_look};
}

// The comparison uses the held text: input past the limit that is cut back to the present text
// ends here, without a refresh.
void NickDesign::SetText(std::u16string_view text, EditKind kind) {
    std::u16string held = HeldName(text);
    if (held == m_text)
        return;
    Edit([&] { m_text = std::move(held); }, kind);
}

void NickDesign::SetStyle(Style style, bool on) {
    Edit([&] { m_styles.Set(style, on); });
}

void NickDesign::PaintSegment(int segmentCount, int k, Color color) {
    Edit([&] { PaintSolidSegment(m_colors, Length(), segmentCount, k, color); });
}

void NickDesign::PaintGradientStop(int stopCount, int runLength, const GradientStop& stop) {
    // The qualifier is needed: unqualified, the name would find this member instead of the free
    // function.
    Edit([&] { model::PaintGradientStop(m_colors, Length(), stopCount, runLength, stop); });
}

void NickDesign::PaintSymbol(int number, Color color) {
    Edit([&] { PaintSingleSymbol(m_colors, number, color); });
}

void NickDesign::PaintRandomColors() {
    Edit([&] { m_random.Paint(m_colors); });
}

void NickDesign::Reset() {
    Edit([&] {
        m_styles = {};
        m_look.reset();
        m_colors = DefaultColors();
        // This must come before Edit's refresh, which gives the shown slots their content again;
        // slots past the text keep the plain font set here.
        m_layout.ResetSlots();
    });
}

// A code that yields no text leaves the design as it was; the caller can tell by the empty text
// returned.
LoadedNick NickDesign::LoadCode(std::u16string_view code) {
    LoadedNick loaded = LoadNickCode(code);
    if (!loaded.text.empty())
        Take(loaded);
    return loaded;
}

LoadOutcome NickDesign::LoadCodeOrLink(std::u16string_view text) {
    if (LooksLikeLink(text)) {
        const std::optional<std::u16string> linked = CodeFromLink(text);
        if (!linked)
            return {LoadOutcome::Result::LinkWithoutCode, {}};
        // A link holds a whole design, an emptied name's too ("$g", see LinkFragment), so that the
        // page's address reopens what it showed; a pasted code without a symbol is more likely no
        // nickname at all.
        LoadedNick loaded = LoadNickCode(*linked);
        Take(loaded);
        return {LoadOutcome::Result::Loaded, std::move(loaded)};
    }
    LoadedNick loaded = LoadCode(text);
    const LoadOutcome::Result result =
        loaded.text.empty() ? LoadOutcome::Result::NoCode : LoadOutcome::Result::Loaded;
    return {result, std::move(loaded)};
}

void NickDesign::Fit() {
    const ColorArray fitted = Fitted(m_colors);
    Edit([&] { m_colors = fitted; });
}

std::vector<int> NickDesign::HardToRead() const {
    return HardToReadSymbols(m_text, m_colors);
}

std::vector<std::u16string> NickDesign::HardToReadRuns() const {
    return model::HardToReadRuns(m_text, m_colors);
}

void NickDesign::Brighten() {
    const ColorArray brightened = BrightenedColors(m_text, m_colors);
    Edit([&] { m_colors = brightened; });
}

// The look is painted and fitted on a copy, so listeners hear of one edit with the final colours.
// The look is remembered as given, even where fitting changed its colours.
void NickDesign::ApplyLook(const LookDesign& look, bool fitted) {
    ColorArray colors = m_colors;
    PaintLook(colors, Length(), look);
    if (fitted)
        colors = Fitted(colors);
    Edit([&] {
        m_colors = colors;
        m_look = look;
    });
}

void NickDesign::EditLook(const LookDesign& look, EditKind kind, Painting painting) {
    Edit(
        [&] {
            // Without painting, the look is remembered and the colours stay; that still counts as
            // a design change if the look differs.
            if (painting == Painting::Paint)
                PaintLook(m_colors, Length(), look);
            m_look = look;
        },
        kind);
}

// Measures the code that ApplyLook would produce without fitting.
bool NickDesign::LookFits(const LookDesign& look) const {
    ColorArray colors = m_colors;
    PaintLook(colors, Length(), look);
    return WithinLimit(BuildNickCode(m_text, colors, m_styles).size());
}

ColorArray NickDesign::Fitted(const ColorArray& colors) const {
    return FitColoring(m_text, colors, m_styles).colors;
}

void NickDesign::Remeasure() {
    // The refresh that follows the edit measures only slots whose content changed: these keep the widths
    // measured here.
    Edit([&] { m_layout.Remeasure(); });
}

void NickDesign::Restore(const NickSnapshot& snapshot) {
    Put(snapshot, EditKind::Restore);
}

void NickDesign::Take(const LoadedNick& loaded) {
    NickSnapshot shown{loaded.text, {}, loaded.styles, std::nullopt};
    // Colours the code did not supply get the default: with 3 loaded colours, entries 0 to 2 are
    // copied and the rest reset, so no earlier colour survives.
    for (std::size_t k = 0; k < shown.colors.size(); ++k)
        shown.colors[k] = k < loaded.colors.size() ? loaded.colors[k] : DefaultSymbolColor;
    Put(shown, EditKind::Load);
}

void NickDesign::Put(const NickSnapshot& snapshot, EditKind kind) {
    Edit(
        [&] {
            // Cutting drops units from the end, so the remaining symbols still line up with their
            // colours.
            m_text = HeldName(snapshot.text);
            m_colors = snapshot.colors;
            m_styles = snapshot.styles;
            m_look = snapshot.look;
        },
        kind);
}

} // namespace model
