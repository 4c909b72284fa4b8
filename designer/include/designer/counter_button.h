// A button on the black above the counter, in the window's style for it there, that triggers an action
// of the whole window (its keys working wherever the focus is): Fit in 45 and Brighten.
#pragma once

#include <QKeyCombination>
#include <QPushButton>

class QAction;

namespace designer {

class CounterButton : public QPushButton {
    Q_OBJECT
public:
    // Its right edge at right, as wide as its caption.
    CounterButton(QWidget* window, const QString& caption, const char* name, const char* actionName,
                  QKeyCombination keys, int right);

    QAction* action() const { return m_action; }

protected:
    // The keys as the system writes them, for a tooltip.
    QString keysText() const;

private:
    QAction* m_action;
};

} // namespace designer
