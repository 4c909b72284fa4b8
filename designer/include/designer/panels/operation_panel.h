// What every operation panel shares: its designed place, colour and font.
#pragma once

#include <QWidget>

namespace designer {

class OperationPanel : public QWidget {
public:
    OperationPanel(const char* name, QWidget* parent);

    // The panel's controls in the order Tab reaches them.
    virtual QList<QWidget*> focusChain() const = 0;
};

} // namespace designer
