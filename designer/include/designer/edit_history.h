// The designer's one history of edits: each step puts the nickname, its colours and its styles back.
// Swatches, the colour dialog and the random colours are not part of it: undoing a step leaves them as
// they are.
#pragma once

#include "model/nick_design.h"

#include <QObject>
#include <QUndoStack>

#include <functional>

class QAction;
class QWidget;

namespace designer {

class EditHistory : public QObject {
    Q_OBJECT
public:
    // Keystrokes closer together than this merge into one step.
    static constexpr qint64 TypingPauseMs = 1000;

    // The clock, in milliseconds, that tells a pause in typing apart.
    using Clock = std::function<qint64()>;

    // The undo and redo actions work wherever the focus is in the window, over the fields' own.
    EditHistory(model::NickDesign& design, QWidget* window);

    QAction* undoAction() const { return m_undoAction; }
    QAction* redoAction() const { return m_redoAction; }
    const QUndoStack& stack() const { return m_stack; }
    void setClock(Clock clock) { m_clock = std::move(clock); }
    // Takes the history's keys from every control the window has now, so that they undo the window's
    // edits, not a field's own.
    void watchShortcuts(QWidget* window);

    // Makes what the design's last edit did one step (nothing when it changed nothing, or while the
    // history itself is putting a step back); only typing joins the step before it.
    void record(model::EditKind kind);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts a snapshot back as the state the history's current step left.
    void restore(const model::NickSnapshot& snapshot);

    model::NickDesign& m_design;
    QUndoStack m_stack;
    QAction* m_undoAction;
    QAction* m_redoAction;
    model::NickSnapshot m_committed; // the state the history's current step left
    bool m_restoring = false;
    Clock m_clock;
};

} // namespace designer
