// Undo and redo: one history for the whole window, whichever control has the focus.
#include "designer/designer_window.h"

#include "shared_ui/web_page.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace designer {
namespace {

bool IsHistoryKey(const QKeyEvent* event) {
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
           QKeySequence(event->keyCombination()) == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) ||
           QKeySequence(event->keyCombination()) == QKeySequence(Qt::CTRL | Qt::Key_Y);
}

} // namespace

void DesignerWindow::createHistoryActions() {
    m_history.setUndoLimit(1000);
    m_undoAction = m_history.createUndoAction(this, tr("Undo"));
    m_undoAction->setObjectName("undoAction");
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_redoAction = m_history.createRedoAction(this, tr("Redo"));
    m_redoAction->setObjectName("redoAction");
    m_redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {m_undoAction, m_redoAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    // Edit fields keep these keys for their own undo; here they belong to the window's history.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    m_committed = snapshot();
}

bool DesignerWindow::eventFilter(QObject* watched, QEvent* event) {
    // The name field forgets its selection as the focus leaves it: a symbol chosen in the list then
    // still replaces what was selected.
    if (watched == m_nameEdit && event->type() == QEvent::FocusOut)
        m_nameSelection = m_nameEdit->hasSelectedText()
                              ? std::pair{m_nameEdit->selectionStart(), m_nameEdit->selectionLength()}
                              : std::pair{m_nameEdit->cursorPosition(), 0};
    if (event->type() == QEvent::ShortcutOverride && IsHistoryKey(static_cast<QKeyEvent*>(event)))
        return true; // not taken by the field: the window's shortcut runs
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        // A paste into the code field loads the code, as does one a page was handed by Ctrl+Shift+V.
        if (watched == m_codeEdit || shared_ui::PasteWasMeantToLoadCode()) {
            loadNickCode(QApplication::clipboard()->text());
            return true;
        }
        if (watched == m_nameEdit) {
            pasteIntoName();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

NickSnapshot DesignerWindow::snapshot() const {
    NickSnapshot snapshot;
    snapshot.text = m_nameEdit->text();
    for (std::size_t k = 0; k < snapshot.colors.size(); ++k)
        snapshot.colors[k] = m_model.Symbols[k].color;
    snapshot.styles = m_model.Styles;
    return snapshot;
}

void DesignerWindow::recordStep(StepKind kind) {
    if (m_historyPaused > 0)
        return;
    NickSnapshot now = snapshot();
    if (now == m_committed)
        return;
    m_history.push(new NickStep(m_committed, now, kind, m_clock(),
                                [this](const NickSnapshot& snapshot) { applySnapshot(snapshot); }));
    m_committed = std::move(now);
}

void DesignerWindow::showSnapshot(const NickSnapshot& snapshot) {
    ++m_historyPaused;
    // The boxes follow the styles without each running its handler: one refresh shows it all.
    m_model.Styles = snapshot.styles;
    model::StyleFlags styles = snapshot.styles;
    const auto flags = styleFlagsOfBoxes(styles);
    StylePanel::Ticks ticks{};
    for (std::size_t k = 0; k < ticks.size(); ++k)
        ticks[k] = *flags[k];
    m_stylePanel->showTicks(ticks);
    for (std::size_t k = 0; k < snapshot.colors.size(); ++k)
        m_model.Symbols[k].color = snapshot.colors[k];
    m_nameEdit->setText(snapshot.text);
    refreshPreview();
    --m_historyPaused;
}

void DesignerWindow::applySnapshot(const NickSnapshot& snapshot) {
    showSnapshot(snapshot);
    m_committed = snapshot;
}

} // namespace designer
