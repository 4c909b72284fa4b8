// The designer's Undo and Redo over the model's history of the design's edits (model::EditHistory,
// which decides what a step is): the actions, their keys wherever the focus is, and the system's clock.
// Swatches, the colour dialog and the random colours are not part of it: undoing a step leaves them as
// they are.
#pragma once

#include "model/edit_history.h"
#include "model/nick_design.h"

#include <QObject>

class QAction;
class QWidget;

namespace designer {

class EditHistory : public QObject {
    Q_OBJECT
public:
    using Clock = model::EditHistory::Clock;

    // Records the design's edits from now on; the undo and redo actions work wherever the focus is in
    // the window, over the fields' own.
    EditHistory(model::NickDesign& design, QWidget* window);

    QAction* undoAction() const { return m_undoAction; }
    QAction* redoAction() const { return m_redoAction; }
    const model::EditHistory& steps() const { return m_steps; }
    // The clock that tells a pause in typing apart (the system's unless set).
    void setClock(Clock clock) { m_clock = std::move(clock); }
    // Takes the history's keys from every control the window has now, so that they undo the window's
    // edits, not a field's own.
    void watchShortcuts(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Clock m_clock;
    model::EditHistory m_steps; // reads m_clock, so it comes after it
    QAction* m_undoAction;
    QAction* m_redoAction;
};

} // namespace designer
