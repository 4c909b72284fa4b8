// The designer's one history of edits: each step restores the nickname, its colours and its styles.
#pragma once

#include "model/nick_state.h"

#include <QString>
#include <QUndoCommand>

#include <array>
#include <functional>

namespace designer {

// What a step of the history puts back. Swatches, the colour dialog and the random colours are not part
// of it: undoing a step leaves them as they are.
struct NickSnapshot {
    QString text;
    std::array<model::Color, model::MaxSymbols> colors{};
    model::StyleFlags styles;

    bool operator==(const NickSnapshot& other) const;
    bool operator!=(const NickSnapshot& other) const { return !(*this == other); }
};

enum class StepKind { Typing, Other };

// One user action, from the state before it to the state after; the action itself has happened when the
// step is pushed, so its first redo does nothing.
class NickStep : public QUndoCommand {
public:
    using Apply = std::function<void(const NickSnapshot&)>;

    // Keystrokes closer together than this merge into one step.
    static constexpr qint64 TypingPauseMs = 1000;

    NickStep(NickSnapshot before, NickSnapshot after, StepKind kind, qint64 timeMs, Apply apply);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    NickSnapshot m_before;
    NickSnapshot m_after;
    StepKind m_kind;
    qint64 m_lastTimeMs;
    Apply m_apply;
    bool m_done = false;
};

} // namespace designer
