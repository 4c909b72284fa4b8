#include "designer/code_field.h"

#include "designer/placement_and_colors.h"
#include "shared_ui/field_menu.h"
#include "shared_ui/focus_ring.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>

namespace designer {

CodeField::CodeField(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CodeField::showMenu);
}

void CodeField::showCode(const QString& code) {
    setText(code);
    setCursorPosition(0); // from its start, as a freshly set field shows it
}

void CodeField::setCopyAction(QAction* copy) {
    addAction(copy, QLineEdit::TrailingPosition);
    // The field shows the action as a tool button of its own, one of the objects the action names.
    for (QObject* shown : copy->associatedObjects())
        if (auto* button = qobject_cast<QToolButton*>(shown); button && button->parent() == this)
            m_copyButton = button;
    if (!m_copyButton)
        return; // a field that draws its actions otherwise: the action and its keys still copy
    // The field's button takes no focus of its own: Tab reaches it like any button.
    m_copyButton->setObjectName("copyCodeButton");
    m_copyButton->setFocusPolicy(Qt::TabFocus);
    m_copyButton->setAccessibleName(copy->toolTip());
    new shared_ui::FocusRing(m_copyButton, WindowColor, 1);
}

void CodeField::setMenuActions(const QList<QAction*>& history, const QList<QAction*>& extras) {
    m_history = history;
    m_extras = extras;
}

void CodeField::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        emit loadRequested(QApplication::clipboard()->text());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CodeField::showMenu(const QPoint& position) {
    shared_ui::createFieldMenu(this, m_history, m_extras)->popup(mapToGlobal(position));
}

} // namespace designer
