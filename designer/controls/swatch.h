// A colour swatch: a rectangle filled with its brush colour inside a black 2 px outline.
#pragma once

#include "core/color.h"

#include <QWidget>

namespace designer {

class Swatch : public QWidget {
    Q_OBJECT
public:
    explicit Swatch(QWidget* parent = nullptr);

    core::Color BrushColor() const { return m_brushColor; }
    void SetBrushColor(core::Color color);

signals:
    // A mouse button, any of them, was released over the swatch, or Enter or Space pressed on it.
    void MouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    core::Color m_brushColor = core::DefaultSymbolColor;
};

// A raised vertical line along the left edge, separating groups on a panel.
class Bevel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace designer
