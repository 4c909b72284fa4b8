/*
 * Window-wide undo and redo that run on the view model, whichever control has the focus. The
 * actions carry the shortcuts, showFor enables them from the shown state, and an event filter
 * keeps edit fields from claiming the same keys. watchShortcuts has to be called once the controls
 * exist.
 */
#include "designer/history_actions.h"

#include "designer/shortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace designer {
namespace {

bool isHistoryKey(const QKeyEvent* event) {
    const QKeySequence pressed(event->keyCombination());
    for (const QList<QKeySequence>& keys : {shortcuts::undo(), shortcuts::redo()})
        if (keys.contains(pressed))
            return true;
    // The platform's own undo and redo keys count too, even if the lists above do not hold them.
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo);
}

} // namespace

// The handlers keep a reference to the view model, so it must outlive this object.
HistoryActions::HistoryActions(model::DesignerViewModel& view, QWidget* window)
    : QObject(window), m_undoAction(new QAction(tr("Undo"), window)),
      m_redoAction(new QAction(tr("Redo"), window)) {
    m_undoAction->setObjectName("undoAction");
    m_undoAction->setShortcuts(shortcuts::undo());
    m_redoAction->setObjectName("redoAction");
    m_redoAction->setShortcuts(shortcuts::redo());
    for (QAction* action : {m_undoAction, m_redoAction}) {
        // Works from any focus within the window, but only because the action is also added to the
        // window.
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    connect(m_undoAction, &QAction::triggered, this, [&view] { view.Undo(); });
    connect(m_redoAction, &QAction::triggered, this, [&view] { view.Redo(); });
    showFor(view.Shown());
}

void HistoryActions::showFor(const model::DesignerShown& shown) {
    m_undoAction->setEnabled(shown.canUndo);
    m_redoAction->setEnabled(shown.canRedo);
}

void HistoryActions::watchShortcuts(QWidget* window) {
    // Covers children at every depth, but only those that exist now; a control added later needs
    // another call.
    for (QWidget* control : window->findChildren<QWidget*>())
        control->installEventFilter(this);
}

bool HistoryActions::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends ShortcutOverride to the focused widget before running a shortcut, and an edit field
    // would accept it for its own undo.
    if (event->type() == QEvent::ShortcutOverride && isHistoryKey(static_cast<QKeyEvent*>(event)))
        return true; // not taken by the field: the window's shortcut runs
    return QObject::eventFilter(watched, event);
}

} // namespace designer
