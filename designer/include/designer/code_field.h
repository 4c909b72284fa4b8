// The code field: shows the nickname code from its start, read-only; a paste into it asks to load the
// code pasted, its button at the right end copies the code, and its context menu offers the window's
// history and actions.
#pragma once

#include <QLineEdit>
#include <QList>

class QAction;
class QToolButton;

namespace designer {

class CodeField : public QLineEdit {
    Q_OBJECT
public:
    explicit CodeField(QWidget* parent);

    void showCode(const QString& code);
    // The button at the field's right end that runs the copy action; Tab reaches it like any button.
    void setCopyAction(QAction* copy);
    // The button the field shows for the copy action; null before setCopyAction, or if the field shows
    // none.
    QToolButton* copyButton() const { return m_copyButton; }
    // What the context menu offers besides the field's own entries: the window's history first, the
    // other actions last.
    void setMenuActions(const QList<QAction*>& history, const QList<QAction*>& extras);

signals:
    // A paste into the field: the clipboard's text, to be loaded as a nickname code.
    void loadRequested(const QString& code);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showMenu(const QPoint& position);

    QToolButton* m_copyButton = nullptr;
    QList<QAction*> m_history;
    QList<QAction*> m_extras;
};

} // namespace designer
