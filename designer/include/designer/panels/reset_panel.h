// Undoing the colouring: resetting everything, and random colours.
#pragma once

#include "designer/panels/operation_panel.h"

namespace designer {

class ResetPanel : public OperationPanel {
    Q_OBJECT
public:
    explicit ResetPanel(QWidget* parent);
    QList<QWidget*> focusChain() const override;

signals:
    void resetAllClicked();
    void randomColorsClicked();

private:
    QWidget* m_resetAllButton;
    QWidget* m_randomColorsButton;
};

} // namespace designer
