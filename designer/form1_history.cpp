// Undo and redo: one history for the whole window, whichever control has the focus.
#include "designer/form1.h"

#include <QDateTime>
#include <QKeyEvent>

namespace designer {
namespace {

bool IsHistoryKey(const QKeyEvent* event) {
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
           QKeySequence(event->keyCombination()) == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) ||
           QKeySequence(event->keyCombination()) == QKeySequence(Qt::CTRL | Qt::Key_Y);
}

} // namespace

void TForm1::CreateHistoryActions() {
    m_history.setUndoLimit(1000);
    ActionUndo = m_history.createUndoAction(this, tr("Отменить"));
    ActionUndo->setObjectName("ActionUndo");
    ActionUndo->setShortcut(QKeySequence::Undo);
    ActionRedo = m_history.createRedoAction(this, tr("Повторить"));
    ActionRedo->setObjectName("ActionRedo");
    ActionRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {ActionUndo, ActionRedo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    // Edit fields keep these keys for their own undo; here they belong to the window's history.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    m_committed = Snapshot();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && IsHistoryKey(static_cast<QKeyEvent*>(event)))
        return true; // not taken by the field: the window's shortcut runs
    return QWidget::eventFilter(watched, event);
}

NickSnapshot TForm1::Snapshot() const {
    NickSnapshot snapshot;
    snapshot.text = TntEditName->text();
    for (std::size_t k = 0; k < snapshot.colors.size(); ++k)
        snapshot.colors[k] = m_model.Symbols[k].color;
    snapshot.styles = m_model.Styles;
    return snapshot;
}

void TForm1::RecordStep(StepKind kind) {
    if (m_historyPaused > 0)
        return;
    NickSnapshot now = Snapshot();
    if (now == m_committed)
        return;
    m_history.push(new NickStep(m_committed, now, kind, QDateTime::currentMSecsSinceEpoch(),
                                [this](const NickSnapshot& snapshot) { ApplySnapshot(snapshot); }));
    m_committed = std::move(now);
}

void TForm1::ShowSnapshot(const NickSnapshot& snapshot) {
    ++m_historyPaused;
    // The boxes follow the styles without each running its handler: one refresh shows it all.
    m_model.Styles = snapshot.styles;
    core::StyleFlags styles = snapshot.styles;
    const std::array<bool*, 6> flags = StyleFlagsOfBoxes(styles);
    for (std::size_t k = 0; k < CheckBoxes.size(); ++k) {
        const QSignalBlocker blocker(CheckBoxes[k]);
        CheckBoxes[k]->setChecked(*flags[k]);
    }
    for (std::size_t k = 0; k < snapshot.colors.size(); ++k)
        m_model.Symbols[k].color = snapshot.colors[k];
    TntEditName->setText(snapshot.text);
    RefreshPreview();
    --m_historyPaused;
}

void TForm1::ApplySnapshot(const NickSnapshot& snapshot) {
    ShowSnapshot(snapshot);
    m_committed = snapshot;
}

} // namespace designer
