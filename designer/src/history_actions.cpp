#include "designer/history_actions.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace designer {
namespace {

bool isHistoryKey(const QKeyEvent* event) {
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
           QKeySequence(event->keyCombination()) == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) ||
           QKeySequence(event->keyCombination()) == QKeySequence(Qt::CTRL | Qt::Key_Y);
}

} // namespace

HistoryActions::HistoryActions(model::DesignerViewModel& view, QWidget* window)
    : QObject(window), m_undoAction(new QAction(tr("Undo"), window)),
      m_redoAction(new QAction(tr("Redo"), window)) {
    m_undoAction->setObjectName("undoAction");
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_redoAction->setObjectName("redoAction");
    m_redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {m_undoAction, m_redoAction}) {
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
    for (QWidget* control : window->findChildren<QWidget*>())
        control->installEventFilter(this);
}

bool HistoryActions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && isHistoryKey(static_cast<QKeyEvent*>(event)))
        return true; // not taken by the field: the window's shortcut runs
    return QObject::eventFilter(watched, event);
}

} // namespace designer
