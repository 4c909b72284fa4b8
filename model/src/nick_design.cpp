#include "model/nick_design.h"

#include "model/fit.h"
#include "model/name_limit.h"
#include "model/nick_code.h"

namespace model {
namespace {

// The first 45 units, or 44 where the 45th would leave a pair's first half alone.
std::u16string HeldText(std::u16string_view text) {
    if (text.size() <= static_cast<std::size_t>(MaxSymbols))
        return std::u16string(text);
    const std::optional<LimitedEdit> kept = LimitEdit(u"", text, text.size(), MaxSymbols);
    return kept ? kept->text : std::u16string();
}

} // namespace

NickDesign::NickDesign(const TextMeasurer& measurer, std::u16string_view text)
    : m_text(HeldText(text)), m_colors(DefaultColors()), m_layout(measurer) {
    m_layout.Refresh(m_text, m_colors, m_styles);
    m_code = BuildNickCode(m_layout.Slots(), Length(), m_styles);
}

void NickDesign::AddListener(Listener listener) {
    m_listeners.push_back(std::move(listener));
}

void NickDesign::Changed() {
    m_layout.Refresh(m_text, m_colors, m_styles);
    m_code = BuildNickCode(m_layout.Slots(), Length(), m_styles);
    for (const Listener& listener : m_listeners)
        listener();
}

bool NickDesign::CanFit() const {
    return ShortestCodeLength(m_layout.Slots(), Length(), m_styles) <= CodeLimit;
}

NickSnapshot NickDesign::Snapshot() const {
    return {m_text, m_colors, m_styles};
}

void NickDesign::SetText(std::u16string_view text) {
    std::u16string held = HeldText(text);
    if (held == m_text)
        return;
    m_text = std::move(held);
    Changed();
}

void NickDesign::SetStyle(Style style, bool on) {
    m_styles.Set(style, on);
    Changed();
}

void NickDesign::PaintSegment(int segmentCount, int k, Color color) {
    PaintSolidSegment(m_colors, Length(), segmentCount, k, color);
    Changed();
}

void NickDesign::PaintGradientStop(int stopCount, int runLength, const GradientStop& stop) {
    model::PaintGradientStop(m_colors, Length(), stopCount, runLength, stop);
    Changed();
}

void NickDesign::PaintSymbol(int number, Color color) {
    PaintSingleSymbol(m_colors, number, color);
    Changed();
}

void NickDesign::PaintRandomColors() {
    m_random.Paint(m_colors);
    Changed();
}

void NickDesign::Reset() {
    m_styles = {};
    m_colors = DefaultColors();
    m_layout.ResetSlots();
    Changed();
}

LoadedNick NickDesign::LoadCode(std::u16string_view code) {
    LoadedNick loaded = LoadNickCode(code);
    if (loaded.text.empty())
        return loaded;
    NickSnapshot shown{loaded.text, {}, loaded.styles};
    for (std::size_t k = 0; k < shown.colors.size(); ++k)
        shown.colors[k] = k < loaded.colors.size() ? loaded.colors[k] : DefaultSymbolColor;
    Restore(shown);
    return loaded;
}

void NickDesign::Fit() {
    const FittedColoring fitted = FitColoring(m_layout.Slots(), Length(), m_styles);
    if (!fitted.possible)
        return;
    for (std::size_t k = 0; k < static_cast<std::size_t>(Length()); ++k)
        m_colors[k] = fitted.symbols[k].color;
    Changed();
}

void NickDesign::Restore(const NickSnapshot& snapshot) {
    m_text = HeldText(snapshot.text);
    m_colors = snapshot.colors;
    m_styles = snapshot.styles;
    Changed();
}

} // namespace model
