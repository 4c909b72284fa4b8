// A raised vertical line along the left edge, separating groups on a panel.
#pragma once

#include <QWidget>

namespace designer {

class Bevel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace designer
