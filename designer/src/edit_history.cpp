/*
 * Gives a window its Undo and Redo actions and keeps the window's edit fields from claiming those
 * keys. The actions call Undo and Redo on m_steps, whose listener then enables or disables them to
 * match what can be stepped through. The key handling needs watchShortcuts to be called once the
 * window's controls exist.
 */
#include "designer/edit_history.h"

#include <QAction>
#include <QDateTime>
#include <QKeyEvent>
#include <QWidget>

namespace designer {
namespace {

bool isHistoryKey(const QKeyEvent* event) {
    // Both redo combinations are tested by hand because the platform's standard Redo may not
    // include each of them, while the redo action answers to both.
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
           QKeySequence(event->keyCombination()) == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) ||
           QKeySequence(event->keyCombination()) == QKeySequence(Qt::CTRL | Qt::Key_Y);
}

} // namespace

// m_steps gets a lambda that reads m_clock at each call, so a clock put there later takes effect
// without rebuilding the steps.
EditHistory::EditHistory(model::NickDesign& design, QWidget* window)
    : QObject(window), m_clock([] { return QDateTime::currentMSecsSinceEpoch(); }),
      m_steps(design, [this] { return m_clock(); }), m_undoAction(new QAction(tr("Undo"), window)),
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
    connect(m_undoAction, &QAction::triggered, this, [this] { m_steps.Undo(); });
    connect(m_redoAction, &QAction::triggered, this, [this] { m_steps.Redo(); });
    const auto enableActions = [this] {
        m_undoAction->setEnabled(m_steps.CanUndo());
        m_redoAction->setEnabled(m_steps.CanRedo());
    };
    enableActions();
    m_steps.AddListener(enableActions);
}

void EditHistory::watchShortcuts(QWidget* window) {
    // The search goes through nested children as well, but finds just those present now: a control
    // created later is not watched.
    for (QWidget* control : window->findChildren<QWidget*>())
        control->installEventFilter(this);
}

bool EditHistory::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && isHistoryKey(static_cast<QKeyEvent*>(event)))
        return true; // not taken by the field: the window's shortcut runs
    return QObject::eventFilter(watched, event);
}

} // namespace designer
