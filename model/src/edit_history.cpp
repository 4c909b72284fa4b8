#include "model/edit_history.h"

namespace model {

EditHistory::EditHistory(NickDesign& design, Clock clock)
    : m_design(design), m_clock(std::move(clock)), m_committed(design.Snapshot()) {
    m_design.AddListener([this](const DesignChange& change) {
        if (change.designChanged)
            Record(change.kind);
    });
}

void EditHistory::AddListener(Listener listener) {
    m_listeners.push_back(std::move(listener));
}

std::optional<EditKind> EditHistory::UndoKind() const {
    if (!CanUndo())
        return std::nullopt;
    return m_steps[m_index - 1].kind;
}

void EditHistory::Undo() {
    if (!CanUndo())
        return;
    --m_index;
    PutBack(m_steps[m_index].before);
}

void EditHistory::Redo() {
    if (!CanRedo())
        return;
    ++m_index;
    PutBack(m_steps[m_index - 1].after);
}

void EditHistory::Record(EditKind kind) {
    // A snapshot put back is this history's own undo or redo, which moves through the steps and adds
    // none; one put back by anyone else is no edit of the person's either.
    if (kind == EditKind::Restore)
        return;
    NickSnapshot now = m_design.Snapshot();
    const std::int64_t nowMs = m_clock();
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_index), m_steps.end());
    if (JoinsLastStep(kind, nowMs)) {
        m_steps.back().after = now;
        m_steps.back().lastChangeMs = nowMs;
    } else {
        m_steps.push_back({m_committed, now, kind, nowMs});
        if (m_steps.size() > StepLimit)
            m_steps.pop_front();
        m_index = m_steps.size();
    }
    m_committed = std::move(now);
    TellListeners();
}

bool EditHistory::JoinsLastStep(EditKind kind, std::int64_t nowMs) const {
    if (m_steps.empty())
        return false;
    const Step& last = m_steps.back();
    // A drag's moves join the step its first move began; any other edit between ends it.
    if (kind == EditKind::LookDrag)
        return last.kind == EditKind::LookDragStart;
    // Only keystrokes join, and only a step of keystrokes: a paste or a chosen symbol between them
    // stays a step that undo takes back alone. Key presses that move a stop join as keystrokes do.
    const bool joinsAsKeys = kind == EditKind::Typing || kind == EditKind::LookNudge;
    return joinsAsKeys && last.kind == kind && nowMs - last.lastChangeMs < TypingPauseMs;
}

void EditHistory::PutBack(const NickSnapshot& snapshot) {
    m_committed = snapshot;
    m_design.Restore(m_committed);
    TellListeners();
}

void EditHistory::TellListeners() const {
    for (const Listener& listener : m_listeners)
        listener();
}

} // namespace model
