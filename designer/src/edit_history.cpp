#include "designer/edit_history.h"

#include <QAction>
#include <QDateTime>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QUndoCommand>
#include <QWidget>

namespace designer {
namespace {

bool isHistoryKey(const QKeyEvent* event) {
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
           QKeySequence(event->keyCombination()) == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) ||
           QKeySequence(event->keyCombination()) == QKeySequence(Qt::CTRL | Qt::Key_Y);
}

// One edit, from the state before it to the state after; the edit itself has happened when the step is
// pushed, so its first redo does nothing. A step of typing takes in the keystrokes that follow it
// closely.
class NickStep : public QUndoCommand {
public:
    using Restore = std::function<void(const model::NickSnapshot&)>;

    NickStep(model::NickSnapshot before, model::NickSnapshot after, model::EditKind kind, qint64 timeMs,
             Restore restore)
        : m_before(std::move(before)), m_after(std::move(after)), m_kind(kind), m_lastTimeMs(timeMs),
          m_restore(std::move(restore)) {}

    void undo() override { m_restore(m_before); }
    void redo() override {
        if (m_done)
            m_restore(m_after);
        m_done = true;
    }
    int id() const override { return m_kind == model::EditKind::Typing ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const NickStep*>(other);
        if (next->m_lastTimeMs - m_lastTimeMs >= EditHistory::TypingPauseMs)
            return false;
        m_after = next->m_after;
        m_lastTimeMs = next->m_lastTimeMs;
        return true;
    }

private:
    model::NickSnapshot m_before;
    model::NickSnapshot m_after;
    model::EditKind m_kind;
    qint64 m_lastTimeMs;
    Restore m_restore;
    bool m_done = false;
};

} // namespace

EditHistory::EditHistory(model::NickDesign& design, QWidget* window)
    : QObject(window), m_design(design), m_committed(design.Snapshot()),
      m_clock([] { return QDateTime::currentMSecsSinceEpoch(); }) {
    m_stack.setUndoLimit(1000);
    m_undoAction = m_stack.createUndoAction(window, tr("Undo"));
    m_undoAction->setObjectName("undoAction");
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_redoAction = m_stack.createRedoAction(window, tr("Redo"));
    m_redoAction->setObjectName("redoAction");
    m_redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {m_undoAction, m_redoAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
}

void EditHistory::watchShortcuts(QWidget* window) {
    for (QWidget* control : window->findChildren<QWidget*>())
        control->installEventFilter(this);
}

bool EditHistory::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && isHistoryKey(static_cast<QKeyEvent*>(event)))
        return true; // not taken by the field: the window's shortcut runs
    return QObject::eventFilter(watched, event);
}

void EditHistory::record(model::EditKind kind) {
    if (m_restoring)
        return;
    model::NickSnapshot now = m_design.Snapshot();
    if (now == m_committed)
        return;
    m_stack.push(new NickStep(m_committed, now, kind, m_clock(),
                              [this](const model::NickSnapshot& snapshot) { restore(snapshot); }));
    m_committed = std::move(now);
}

void EditHistory::restore(const model::NickSnapshot& snapshot) {
    const QScopedValueRollback<bool> restoring(m_restoring, true);
    m_design.Restore(snapshot);
    m_committed = snapshot;
}

} // namespace designer
