#include "designer/edit_history.h"

namespace designer {

bool NickSnapshot::operator==(const NickSnapshot& other) const {
    const auto flags = [](const model::StyleFlags& s) {
        return std::array<bool, 6>{s.StyleBold, s.StyleItalic, s.StyleWide,
                                   s.StyleLink, s.StyleNarrow, s.StyleTransparent};
    };
    return text == other.text && colors == other.colors && flags(styles) == flags(other.styles);
}

NickStep::NickStep(NickSnapshot before, NickSnapshot after, StepKind kind, qint64 timeMs, Apply apply)
    : m_before(std::move(before)), m_after(std::move(after)), m_kind(kind), m_lastTimeMs(timeMs),
      m_apply(std::move(apply)) {}

void NickStep::undo() {
    m_apply(m_before);
}

void NickStep::redo() {
    if (m_done)
        m_apply(m_after);
    m_done = true;
}

int NickStep::id() const {
    return m_kind == StepKind::Typing ? 1 : -1;
}

bool NickStep::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const NickStep*>(other);
    if (next->m_lastTimeMs - m_lastTimeMs >= TypingPauseMs)
        return false;
    m_after = next->m_after;
    m_lastTimeMs = next->m_lastTimeMs;
    return true;
}

} // namespace designer
